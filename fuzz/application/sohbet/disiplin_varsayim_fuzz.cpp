// Discipline and hypothetical commands built from random bytes, as the recognisers
// could produce them, carried out in sequence on a conversation with or without a
// document. Every reply is non-empty, only a missing-information reply may escape, and
// a hypothetical answer never changes the document, its result or the discipline records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "application/kural/kural_dosya.hpp"
#include "application/sohbet/oturum.hpp"

namespace {

using namespace kovelti;

// Cursor over the fuzz input, which it borrows and does not copy. Past the end bayt() gives 0
// instead of failing, so a command begun on the last byte is still completed, with its remaining
// choices all zero.
struct Okuyucu {
    const std::uint8_t* v;
    std::size_t boy, i = 0;
    bool bitti() const { return i >= boy; }
    unsigned bayt() { return i < boy ? v[i++] : 0; }
    // Both ends are included and en_cok must not be below en_az, or the divisor could become zero.
    // One byte is spent per draw: aralik(0, 3) on byte 6 gives 6 % 4 = 2.
    int aralik(int en_az, int en_cok) { return en_az + static_cast<int>(bayt() % unsigned(en_cok - en_az + 1)); }
    // Taking the array by reference lets N come from the table itself, so the index stays in range
    // when entries are added.
    template <std::size_t N>
    const char* sec(const char* const (&l)[N]) { return l[bayt() % N]; }
};

constexpr const char* KODLAR[] = {"kinama", "etkinlik", "ucretli_is", "haberlesme", "ziyaretci", "hucre_44_2",
                                  "hucre_44_3", "hucre_ziyaretci_44_2", "hucre_ziyaretci_44_3", "uyarma", "onarma",
                                  "harcama", "tesvik", "izin_erteleme", "kapali_iade", "oda", "hucre", "yok"};
constexpr const char* BIRIMLER[] = {"gun", "ay", "yil", "hafta"};
constexpr const char* MADDELER[] = {"132", "188", "102", "87", "141", "81", "220", "314", "104", "5", "999"};
constexpr const char* KANUNLAR[] = {"TCK", "765", "3713", "6136", ""};
constexpr const char* ODAKLAR[] = {"oran", "ks", "ds", "acik", "hakederek", ""};

// Days 0 and 32 and months 0 and 13 are within the draw, so dates that no calendar has also reach
// the commands. Once the input is used up the result is 0.0.1890.
std::string tarih(Okuyucu& r) {
    return std::to_string(r.aralik(0, 32)) + "." + std::to_string(r.aralik(0, 13)) + "." +
           std::to_string(r.aralik(1890, 2040));
}

// Each optional field first spends a byte on whether it is present, so fields turn up in
// combinations that do not fit together, such as kod_kesin without a kod.
Komut disiplin(Okuyucu& r, unsigned tur) {
    Komut k;
    const char* niyetler[] = {"disiplin_sor", "disiplin_ekle", "disiplin_eylem", "iyi_hal"};
    k.niyet = niyetler[tur % 4];
    if (r.bayt() & 1) k.ekstra["kod"] = r.sec(KODLAR);
    if (r.bayt() & 1) k.ekstra["kod_kesin"] = bool(r.bayt() & 1);
    const int n = r.aralik(0, 3);
    // With no dates drawn, both tarihler and bitis_mi stay absent, rather than an empty list being
    // sent.
    if (n) {
        Json t = Json::array();
        for (int i = 0; i < n; ++i) t.push_back(tarih(r));
        k.ekstra["tarihler"] = t;
        k.ekstra["bitis_mi"] = bool(r.bayt() & 1);
    }
    if (r.bayt() & 1) k.ekstra["sure"] = Json::array({r.aralik(-2, 400), r.sec(BIRIMLER)});
    if (r.bayt() & 1) k.ekstra["sira"] = r.aralik(-1, 12);
    // Three cases come out of this: no value, an empty string and a date. An absent value and an
    // empty one are different inputs to the conversation.
    if (r.bayt() & 1) k.deger = (r.bayt() & 1) ? tarih(r) : std::string();
    k.ham = k.deger.value_or("") + ((r.bayt() & 3) == 0 ? " eylem " + tarih(r) : std::string());
    return k;
}

// The fikra form is the short follow-up: it carries a paragraph number, sometimes a letter from a
// to i, and returns before any law, article or sentence length is set.
Komut varsayim(Okuyucu& r, bool fikra) {
    Komut k;
    k.niyet = fikra ? "varsayim_fikra" : "varsayim";
    if (fikra) {
        k.deger = std::to_string(r.aralik(0, 10));
        if (r.bayt() & 1) k.ekstra["bent"] = std::string(1, char('a' + r.aralik(0, 8)));
        return k;
    }
    Json& h = k.ekstra;
    h["kanun"] = r.sec(KANUNLAR);
    h["madde"] = r.sec(MADDELER);
    if (r.bayt() & 1) h["fikra"] = std::to_string(r.aralik(1, 9));
    if ((r.bayt() & 3) == 0) h["bent"] = std::string(1, char('a' + r.aralik(0, 8)));
    h["odak"] = r.sec(ODAKLAR);
    h["yil"] = r.aralik(0, 120);
    h["ay"] = r.aralik(0, 40);
    h["gun"] = r.aralik(0, 400);
    if ((r.bayt() & 3) == 0) h["suc_tarihi"] = tarih(r);
    h["cocuk"] = bool(r.bayt() & 1);
    h["mukerrir"] = r.aralik(0, 2);
    h["ese_karsi"] = bool(r.bayt() & 1);
    h["orgut"] = bool(r.bayt() & 1);
    h["genel"] = bool(r.bayt() & 1);
    // Reads the years back from the field so that the raw text and the structured value agree: yil
    // 12 gives "12 yıl".
    k.ham = std::to_string(h["yil"].get<int>()) + " yıl";
    return k;
}

// Slot 0 holds the conversation without a document, slot 1 the one with it. Each is built on first
// use and then kept for the life of the process, so callers get a const reference and must work on
// a copy.
const Oturum& baslangic(bool belgeli) {
    static std::unique_ptr<Oturum> hazir[2];
    if (!hazir[belgeli]) {
        OturumParcalari p;
        p.kurallar = yukle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "kurallar/kurallar_2026_11.json");
        p.saat = [] { return Tarih{std::chrono::year{2026}, std::chrono::December, std::chrono::day{30}}; };
        p.kurum_ayarlari = Json{{"yontem", "tefrik"}, {"geri_sayim", "lehe"}};
        hazir[belgeli] = std::make_unique<Oturum>(std::move(p));
        if (belgeli)
            hazir[belgeli]->belge_ekle(std::filesystem::path(KOVELTI_KAYNAK_KOKU) / "tests/veri/denetim/uyumlu_tefrik.txt");
    }
    return *hazir[belgeli];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
    if (boy == 0) return 0;
    Okuyucu r{veri, boy};
    // The copy keeps one run's commands out of the next; without it a finding could not be
    // repeated from its input alone.
    Oturum o = baslangic(r.bayt() & 1);
    // Twelve steps bound the time of one run. The end of input is tested only between commands, so
    // the last one may be filled up with zeros.
    for (int adim = 0; adim < 12 && !r.bitti(); ++adim) {
        // 0 to 3 are the discipline intents, 4 is a full hypothetical and 5 its paragraph
        // follow-up; byte 11 gives 5.
        const unsigned tur = r.bayt() % 6;
        const Komut k = tur < 4 ? disiplin(r, tur) : varsayim(r, tur == 5);
        // Taken before the command runs, since komut_isle works on o itself. The later comparison
        // covers the number of records and whether a result is present, not their contents.
        const auto disiplin_sayisi = o.disiplinler.size();
        const bool sonuclu = o.sonuc.has_value();
        const std::string cevap = o.komut_isle(k);
        if (cevap.empty()) std::abort();
        if (tur >= 4 && (o.disiplinler.size() != disiplin_sayisi || o.sonuc.has_value() != sonuclu)) std::abort();
    }
    return 0;
}
