// The readable summary of a parsed müddetname.
#include "arayuz/komut/muddetname_ozeti.hpp"

#include "domain/muddetname/muddetname_mahsup.hpp"

namespace kovelti {

namespace {

// Builds the summary as one string, line by line in a fixed order: dates and total sentence, the
// ilam list, the mahsup list, then the optional sections. The two helpers here turn a missing
// duration or day count into "-", so absent values still print. muddetname_ozeti only reads its
// argument and returns the text, leaving the output to the caller.
std::string ceza_uzun(const std::optional<CezaSuresi>& c) {
    if (!c) return "-";
    return std::to_string(c->yil) + " yıl " + std::to_string(c->ay) + " ay " + std::to_string(c->gun) + " gün";
}

std::string gun_metni(const std::optional<int>& g) { return g ? std::to_string(*g) + " gün" : "-"; }

}  // namespace

std::string muddetname_ozeti(const Muddetname& md) {
    std::string s;
    // Adds the newline itself and appends to s by reference, so the order of the calls is the
    // order of the lines.
    auto satir = [&](const std::string& t) { s += t + "\n"; };
    satir("Doğum tarihi: " + tr(md.dogum_tarihi));
    satir("Cezaevine giriş: " + tr(md.giris_tarihi));
    satir("Koşullu salıverilme (belgede): " + tr(md.ks_belge));
    satir("Hakederek tahliye (belgede): " + tr(md.hakederek_belge));
    satir("Toplam ceza (belgede): " + ceza_uzun(md.ceza_toplam));
    if (md.kisa_bicim) satir("Biçim: kısa biçim (Mahkumlar İçin)");

    satir("İlamlar (" + std::to_string(md.dosyalar.size()) + "):");
    for (const auto& d : md.dosyalar) {
        // oran_gosterim wins over oran_belgede when both are set; "?" stands only where neither
        // is.
        std::string oran = d.oran_gosterim ? *d.oran_gosterim : d.oran_belgede.value_or("?");
        satir("  " + std::to_string(d.sira) + ". suç tarihi " + tr(d.suc_tarihi) + " | " + d.madde_metni() + " | " +
              d.ceza_kisa() + " | oran " + oran + (d.kesinlesme_tarihi ? " | kesinleşme " + tr(d.kesinlesme_tarihi) : ""));
        for (const auto& p : d.supheler) satir("     ! " + p);
    }

    satir("Mahsup (" + std::to_string(md.mahsuplar.size()) + " satır; belgedeki toplam " + gun_metni(md.mahsup_toplam) +
          (md.mahsup_toplam_hakederek ? ", hakederek için " + gun_metni(md.mahsup_toplam_hakederek) : "") +
          "; kullanılan " + std::to_string(md.mahsup_gun()) + " gün):");
    // Each entry is a copy, so nothing done to m during the check reaches md.
    for (auto m : md.mahsuplar) {
        auto [durum, aciklama] = mahsup_dogrula(m, md.dogum_tarihi);
        // An undated entry shows no date even if the others are set; a single-date entry shows
        // only its start, and the rest show start and end joined by a dash.
        std::string aralik = m.tarihsiz ? "tarihsiz" : tr_(m.baslangic) + (m.tek_tarih ? "" : " – " + tr_(m.bitis));
        satir("  " + m.tur + " " + aralik + ": " + std::to_string(m.gun) + " gün [" + durum + ": " + aciklama + "]");
    }
    // From here on a heading is printed only when its list has entries, so a document without
    // extras ends after the mahsup lines.
    if (!md.alanlar.empty()) {
        satir("Kimlik ve başlık alanları:");
        for (const auto& [e, v] : md.alanlar) satir("  " + e + ": " + v);
    }
    if (!md.notlar.empty()) {
        satir("Notlar:");
        for (const auto& n : md.notlar) satir("  " + n);
    }
    if (!md.taninmayan.empty()) {
        satir("Tanınmayan satırlar:");
        for (const auto& n : md.taninmayan) satir("  " + n);
    }
    if (!md.mahsup_okunamayan.empty()) {
        satir("Okunamayan mahsup satırları:");
        for (const auto& n : md.mahsup_okunamayan) satir("  " + n);
    }
    if (md.atlanan_imza) satir("İmza bloğunda atlanan satır: " + std::to_string(md.atlanan_imza));
    return s;
}

}  // namespace kovelti
