// The recidivism and full-term methods with their basis and case law, each
// method computed side by side, and the texts that explain them.
#include <cstdlib>

#include "application/belge/belge_usul.hpp"
#include "domain/hesap/hesap.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {

namespace {

// Keeps two tables of three methods each, one for the recidivism ceiling and one for the full-term
// date, and runs the calculation once per method so the outcomes can be read side by side. The row
// builders copy the convict record, put one method key into it, call hesapla and note how near the
// date is to the document's. The text builders turn those rows into lines between a heading and
// the legal sources. The key is the link between table, convict record and calculation, and a key
// not found in its table is treated as the main method.
constexpr std::string_view USUL_A_ICTIHAT =
    "Bu usulü doğrudan destekleyen Yargıtay kararı bulunamadı; uygulamada bazı müddetnamelerde görülüyor.";

constexpr std::string_view MUKERRIR_BASLIK = "MÜKERRİR TAVANI — birden fazla süreli cezada KS için ÜÇ USUL:";
// The letters in the closing commands have to agree with the harf fields of MUKERRIR_USUL, since
// the user picks a method by them.
constexpr std::string_view MUKERRIR_KANUN =
    "Kanun: 5275 md. 107/3-e (28 yıl), 108/1-c (mükerrirde en çok 32 yıl), 108/2 (ekleme esas cezanın en ağırını "
    "geçemez), 108/3 (ikinci kez tekerrürde 3/4), 107/4-e (örgüt; oranı 2/3'ten fazla suçlar, 32 yıl). Seçmek için "
    "'mükerrir usul A', 'mükerrir usul B' veya 'mükerrir usul C' yazın.";
constexpr std::string_view UC_USUL_BASLIK =
    "28 YIL + FARK — bihakkın için ÜÇ USUL (KS hepsinde aynı; yalnız hakederek değişir):";
// Names method C as the main calculation, which has to stay in step with the "kanun107_6" fallback
// in uc_usul_satirlari and its letter in USUL28.
constexpr std::string_view UC_USUL_SONU =
    "Robot ana hesapta Usul C'yi (kanun metni ve 2014/826 E. içtihadına en yakın) kullanır. Seçmek için 'usul A', "
    "'usul B' veya 'usul C' yazın.";
// Starts with a space because it is appended straight after the closeness note or the date.
constexpr std::string_view SECILI_ISARETI = " ◄ SEÇİLİ";

// How close the method's date is to the document's.
std::string uyum_notu(const std::optional<Tarih>& robot, const std::optional<Tarih>& belge) {
    // Without both dates there is nothing to compare, and the row simply carries no note.
    if (!robot || !belge) return {};
    const std::int64_t fark = std::llabs(gun_farki(*belge, *robot));
    if (fark == 0) return " ✓ belgeyle aynı";
    // The direction of the gap is dropped: 10 days early or late gets the note, 11 days gets none.
    if (fark <= 10) return " ≈ belgeyle " + sayi(fark) + " gün fark";
    return {};
}

// Turns the table's views into strings the row owns, and takes the result and the note by value so
// that callers can move them in.
UsulSatiri satir_kur(const HesapUsulu& u, Sonuc sonuc, std::string uyum, bool secili) {
    return UsulSatiri{std::string(u.harf), std::string(u.ad), std::string(u.gerekce), std::string(u.ictihat),
                      std::move(sonuc), std::move(uyum), secili};
}

}  // namespace

// The keys are written into Hukumlu::mukerrir_usul, and "yargitay" is also the fallback literal in
// both files that read this table, so a renamed key must change there too. The order is the order
// of display and of the search in _mukerrir_usul_bul. In the case cited under A, the added
// difference of 3 years 6 months exceeds the heaviest basis of 2 years, so 28 + 2 = 30 years,
// which is below the limit of 32.
const std::array<HesapUsulu, 3> MUKERRIR_USUL = {{
    {"yargitay", "A", "Yargıtay usulü — ANA HESAP",
     "Önce 107/3-e gereği 28 yıl; sonra her mükerrir dosyada (mükerrir olmasaydı 1/2 ile mükerrir 2/3 arasındaki) "
     "fark ayrı ayrı bulunup toplanır; toplam tekerrüre esas en ağır cezayı geçerse en ağır ceza eklenir (108/2); "
     "sonuç 108/1-c gereği en çok 32 yıl.",
     "Yargıtay 1. CD 13.06.2024 tarih 2023/9066 E. 2024/4447 K. (kanun yararına bozma: 28 yıl + 3 yıl 6 ay "
     "eklenmesi hatalı, en ağır esas ceza 2 yıl eklenerek 30 yıl); 1. CD 2019/2399 E. 2021/8680 K. (önce 28 yıl, "
     "sonra 108/2 eklemesi); 13. CD 2013/23991 E. 2014/11585 K."},
    {"duz32", "B", "Düz 32 yıl",
     "108/1-c (mükerrirde birden fazla süreli cezada en çok 32 yıl) ve 107/4-e lafzı ('oranı üçte ikiden fazla olan "
     "suçlarda tabi oldukları oran; birden fazla süreli cezada en çok 32 yıl') doğrudan uygulanır; 28 yıl + fark "
     "hesabı yapılmaz.",
     "Bu usulü destekleyen Yargıtay kararı bulunamadı; 1. CD 2023/9066 E. kanun yararına bozması 28 yıl + fark "
     "yöntemini esas alır. Bazı müddetnamelerin NOT'unda 107/4-e gerekçesiyle uygulanıyor."},
    {"fark34", "C", "28 yıl + 2. kez mükerrir farkı",
     "28 yıl üzerine yalnız 108/3 (ikinci kez tekerrür, süreli cezada 3/4) uygulanan dosyaların 1/2 ile 3/4 "
     "arasındaki farkı eklenir; en çok 32 yıl.",
     "Bu usulü destekleyen Yargıtay kararı bulunamadı; bazı müddetnamelerin NOT'unda uygulanıyor (ör. '28 yıl "
     "üzerine ... 1/2 ile 3/4 farkı olan 888 gün')."},
}};

// The three differ in how much of the recidivism difference reaches the full term. Take a
// difference of 2 years and the factor 3/2: A gives 28 × 3/2 = 42 years, B gives 42 + 2 × 1/2 =
// 43, and C gives (28 + 2) × 3/2 = 45. The keys go into Hukumlu::bihakkin_28_usul.
const std::array<HesapUsulu, 3> USUL28 = {{
    {"duz42", "A", "Farksız tavan usulü — 28 yıl × kat, fark eklenmez",
     "Bihakkın 28 yıl tavanından katlanır (28 × 3/2 = 42 yıl); 108/2 tekerrür farkı yalnız KS'yi uzatır, bihakkına "
     "eklenmez. Hükümlü lehine en kısa sonuç.",
     USUL_A_ICTIHAT},
    {"canakkale", "B", "Kısmi fark usulü — 28 yıl × kat + farkın denetim payı",
     "28 yıl × kat + fark × (kat − 1): tekerrür farkı bihakkına yalnız denetim payı kadar (3/2 kuralında yarısı) "
     "eklenir.",
     USUL_A_ICTIHAT},
    {"kanun107_6", "C", "Tam fark usulü — KS × kat (107/6 metni), ANA HESAP",
     "Önce KS belirlenir: 28 yıl + tekerrüre esas en ağır ceza (en çok 32 yıl). Bihakkın = KS + denetim süresi; "
     "denetim 7242 öncesi suçta KS'nin yarısı, sonrasında KS kadar, hak ederek tarihini (toplam ceza) geçemez → "
     "KS'nin tamamı × 3/2 (yeni suçta × 2).",
     "Yargıtay 1. CD 2014/826 E. 2014/2204 K. (07.04.2014): KS temel tavandan belirlenip tekerrür eklemesi "
     "yapıldıktan sonra 'bu şekilde belirlenecek koşullu salıverme süresi üzerinden 107/6 uyarınca hak ederek "
     "tahliye tarihinin hesaplanması' gerekir (müebbet olayı; süreli 28 yıla kıyasen). KS adımı için: Yargıtay 1. CD "
     "2019/2399 E. 2021/8680 K., 2022/5908 E. 2022/4399 K., 2023/9066 E. 2024/4447 K. (önce 28 yıl, sonra "
     "tekerrüre esas en ağır ceza eklenir)."},
}};

// The condition at the end, that the barrier needs a conditional release locked at 28 years, is
// the one _belge_42_mi tests before it compares dates.
const std::string_view BARAJ42 =
    "(1) ANA HESAP — 107/6 (7242) metni: KS 28 yıla kilitliyse ve 15.04.2020 sonrası suç varsa denetim süresi KS "
    "kadardır → 28 + 28 = 56 yıl (hak ederek tarihini geçemez). (2) İKİNCİ UYGULAMA — mülga 647 sayılı Kanun ve "
    "yerleşik infaz içtihadı: KS 28 yıllık suni üst sınıra kilitlenmişse bihakkın 28 + 14 = 42 yıl barajıdır (ör. "
    "Yargıtay 1. CD 2024/1070 E. 2026/4225 K. olayında KS 28 yıl, hakederek KS + 14 yıl). 42 yıl barajı KS 28'e "
    "kilitli DEĞİLSE uygulanmaz. Hangisinin uygulanacağına kurum karar verir.";

// A const at namespace scope is local to its source file by default; the extern declaration in
// belge_usul.hpp is what makes this one usable elsewhere.
const std::string_view UC_USUL_KAYNAK =
    "Kanun: 5275 md. 107/3-e (birden fazla süreli cezada KS en fazla 28 yıl), 108/1-c (mükerrirde 32 yıl), 108/2 "
    "(tekerrür eklemesi esas cezanın en ağırını geçemez), 107/6 (denetim süresi; hak ederek tarihini geçemez).";

// The pointer leads into the static table, so it stays valid and must not be freed. The match is
// exact, and null for an unknown or empty key is what callers use to choose the main method.
const HesapUsulu* mukerrir_usulu(std::string_view anahtar) {
    for (const auto& u : MUKERRIR_USUL)
        if (u.anahtar == anahtar) return &u;
    return nullptr;
}

// Same contract as mukerrir_usulu, for the keys of USUL28.
const HesapUsulu* usul28(std::string_view anahtar) {
    for (const auto& u : USUL28)
        if (u.anahtar == anahtar) return &u;
    return nullptr;
}

// Gives one row per method that can be calculated, in table order. A method that throws EksikBilgi
// is left out, so the list can be shorter than the table or empty, and callers must not index it
// by method.
std::vector<UsulSatiri> mukerrir_usul_satirlari(const KuralSeti& k, const Hukumlu& h, const std::vector<Dosya>& dosyalar,
                                                std::string_view yontem, const std::optional<Tarih>& ks_belge) {
    // The engine reads an unknown method as the main one.
    const std::string_view secili = mukerrir_usulu(h.mukerrir_usul) ? std::string_view(h.mukerrir_usul) : "yargitay";
    std::vector<UsulSatiri> satirlar;
    for (const auto& u : MUKERRIR_USUL) {
        // A fresh copy for each pass keeps one method's key from reaching the next calculation or
        // the caller's record.
        Hukumlu hu = h;
        hu.mukerrir_usul = std::string(u.anahtar);
        try {
            Sonuc s = hesapla(hu, dosyalar, yontem, k);
            // The note has to be made before the next statement, which moves s away.
            std::string uyum = uyum_notu(s.kosullu_salivere, ks_belge);
            satirlar.push_back(satir_kur(u, std::move(s), std::move(uyum), u.anahtar == secili));
        } catch (const EksikBilgi&) {
        }
    }
    return satirlar;
}

// Works like mukerrir_usul_satirlari but measures closeness on the hakederek date, the one these
// methods change.
std::vector<UsulSatiri> uc_usul_satirlari(const KuralSeti& k, const Hukumlu& h, const std::vector<Dosya>& dosyalar,
                                          std::string_view yontem, const std::optional<Tarih>& hakederek_belge) {
    const std::string_view secili = usul28(h.bihakkin_28_usul) ? std::string_view(h.bihakkin_28_usul) : "kanun107_6";
    std::vector<UsulSatiri> satirlar;
    for (const auto& u : USUL28) {
        Hukumlu hu = h;
        hu.bihakkin_28_usul = std::string(u.anahtar);
        // Cleared for each method, whatever the record held, so the three rows differ by their
        // method key alone.
        hu.bihakkin_duz_tavan = false;
        try {
            Sonuc s = hesapla(hu, dosyalar, yontem, k);
            std::string uyum = uyum_notu(s.hakederek, hakederek_belge);
            satirlar.push_back(satir_kur(u, std::move(s), std::move(uyum), u.anahtar == secili));
        } catch (const EksikBilgi&) {
        }
    }
    return satirlar;
}

// Each method takes three lines: dates, reason, case law. If no method could be calculated, the
// heading and the law still appear.
std::string mukerrir_usul_metni(const KuralSeti& k, const Hukumlu& h, const std::vector<Dosya>& dosyalar,
                                std::string_view yontem, const std::optional<Tarih>& ks_belge) {
    std::vector<std::string> satirlar{std::string(MUKERRIR_BASLIK)};
    for (const auto& r : mukerrir_usul_satirlari(k, h, dosyalar, yontem, ks_belge)) {
        satirlar.push_back("  Usul " + r.harf + " (" + r.ad + "): KS " + tr(r.sonuc.kosullu_salivere) + " (" +
                           sayi(r.sonuc.ks_gun) + " gün), hakederek " + tr(r.sonuc.hakederek) + r.uyum +
                           (r.secili ? std::string(SECILI_ISARETI) : std::string()));
        satirlar.push_back("     Gerekçe: " + r.gerekce);
        satirlar.push_back("     İçtihat: " + r.ictihat);
    }
    satirlar.emplace_back(MUKERRIR_KANUN);
    return birlestir(satirlar, "\n");
}

std::string uc_usul_metni(const KuralSeti& k, const Hukumlu& h, const std::vector<Dosya>& dosyalar,
                          std::string_view yontem, const std::optional<Tarih>& hakederek_belge) {
    std::vector<std::string> satirlar{std::string(UC_USUL_BASLIK)};
    for (const auto& r : uc_usul_satirlari(k, h, dosyalar, yontem, hakederek_belge)) {
        // The conditional release is not printed here because the heading already says it is the
        // same in all three methods.
        satirlar.push_back("  Usul " + r.harf + " (" + r.ad + "): hakederek " + tr(r.sonuc.hakederek) + r.uyum +
                           (r.secili ? std::string(SECILI_ISARETI) : std::string()));
        satirlar.push_back("     Gerekçe: " + r.gerekce);
        satirlar.push_back("     İçtihat: " + r.ictihat);
    }
    satirlar.emplace_back(UC_USUL_KAYNAK);
    satirlar.emplace_back(UC_USUL_SONU);
    return birlestir(satirlar, "\n");
}

}  // namespace kovelti
