// Random corrections and entered facts on a conversation holding a test document: the
// first byte picks the document; then each line is one command, its first byte the
// command and field, its second the row, the rest the value as typed. Every reply is
// non-empty; a reply that did not re-check the document left its rows untouched; the
// assessments built on the corrected data never fail.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "application/kural/kural_dosya.hpp"
#include "application/sohbet/oturum.hpp"
#include "belgeli_oturum.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace {

using namespace kovelti;

// The first input byte modulo the table size picks the entry, so reordering or adding documents
// changes what saved inputs mean.
constexpr const char* BELGELER[] = {"denetim/uyumlu_tefrik.txt", "denetim/mukerrir_oran.txt", "denetim/cocuk_katlanmis.txt",
                                    "sohbet/iki_firar.txt",      "sohbet/iki_madde_yok.txt",  "sohbet/kesinlesme_102.txt",
                                    "sohbet/ceza_yok.txt",       "denetim/dogum_yok.txt"};

const Oturum& baslangic(std::size_t i) { return fuzz::belgeli_oturum(BELGELER[i], false); }

// The remainder by 8 picks the intent, and tur / 8 picks both field names, each wrapped to its own
// table. For tur 16 that is "duzelt" with row field "ceza" and document field "ks_belge"; both are
// set whatever the intent.
Komut komut(std::uint8_t tur, std::uint8_t satir, std::string_view deger) {
    static const char* SATIR_ALANLARI[] = {"suc_tarihi", "kesinlesme", "ceza",  "oran",   "mukerrir",
                                           "madde",      "kanun",      "isaret", "bilinmeyen", "tekerrur_esas",
                                           "tekerrur_esas_gec", "madde_gec", "madde_gec_hepsi", "suc_tarihi_gec_hepsi"};
    static const char* BELGE_ALANLARI[] = {"giris", "hakederek_belge", "ks_belge", "mahsup_toplam", "ceza_toplam", "x"};
    static const char* NIYETLER[] = {"duzelt",     "alan_gir", "duzelt_sor", "cocuk_secenek",
                                     "firar_bildir", "yg_giris", "cinsiyet",   "ozel_durum"};
    Komut k;
    k.niyet = NIYETLER[tur % std::size(NIYETLER)];
    k.duzeltme_alani = SATIR_ALANLARI[(tur / 8) % std::size(SATIR_ALANLARI)];
    k.alan = BELGE_ALANLARI[(tur / 8) % std::size(BELGE_ALANLARI)];
    // Gives rows -1 to 5, so negative and zero rows are tried too. Bit 0x80 of the same byte
    // separately adds kaldir: 0x83 is 131, 131 % 7 = 5, so row 4 with kaldir set.
    k.satir = static_cast<int>(satir % 7) - 1;
    k.deger = std::string(deger);
    k.ham = k.deger.value_or("");
    if (satir & 0x80) k.ekstra["kaldir"] = true;
    return k;
}

// Flattens the rows into text so that two states can be compared with one string test. An absent
// mukerrirlik is written as -1 to keep it apart from 0. Marks and doubts enter by count only, and
// without a document the text is empty.
std::string satirlar(const Oturum& o) {
    if (!o.bs) return {};
    std::string s;
    for (const auto& d : o.bs->md.dosyalar) {
        s += d.madde_metni() + "|" + d.ceza_kisa() + "|" + d.oran_belgede.value_or("") + "|" +
             std::to_string(d.mukerrirlik.value_or(-1)) + "|" + d.kanun + "|" +
             (d.suc_tarihi ? tr(*d.suc_tarihi) : "") + "|" + (d.kesinlesme_tarihi ? tr(*d.kesinlesme_tarihi) : "") +
             "|" + std::to_string(d.isaretler.size()) + "|" + std::to_string(d.supheler.size()) + "\n";
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    if (boy == 0) return 0;
    Oturum o = baslangic(veri[0] % std::size(BELGELER));
    const std::string_view metin(reinterpret_cast<const char*>(veri) + 1, boy - 1);
    int n = 0;
    for (const auto& m : bol(metin, '\n')) {
        // A line needs its command and row bytes; shorter ones are skipped and do not count
        // towards the limit of twelve. An empty value is allowed.
        if (m.size() < 2 || ++n > 12) continue;
        const Komut k = komut(static_cast<std::uint8_t>(m[0]), static_cast<std::uint8_t>(m[1]), m.substr(2));
        const std::string once = satirlar(o);
        const std::string cevap = o.komut_isle(k);
        if (cevap.empty()) std::abort();
        // A re-check is recognised only by this heading in the reply. If the wording of the reply
        // changes, this must follow, or corrections that were carried out would reach the abort
        // below.
        const bool yeniden = cevap.find("\n\nKontroller:") != std::string::npos;
        // Only these two intents are held to the unchanged-rows rule; the others are checked for a
        // non-empty reply alone.
        if (!yeniden && (k.niyet == "duzelt" || k.niyet == "alan_gir") && satirlar(o) != once) std::abort();
        // Missing information is an accepted end for the assessments, and when one throws it the
        // ones after it are skipped for this command. komut_isle stands outside the try, so an
        // exception from it ends the run.
        try {
            (void)o._acik_kontrol_metni();
            (void)o._yuksek_guvenlik();
            (void)o._ozel_infaz();
        } catch (const EksikBilgi&) {
        }
    }
    return 0;
}
