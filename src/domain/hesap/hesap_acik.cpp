// Open-institution conditions after the first open date (Açık Yön. 6/1-a,
// extra-right conditions, transitional early-open rights) and the board.
#include "domain/hesap/hesap_acik.hpp"

#include <algorithm>

#include "domain/hesap/hesap.hpp"
#include "domain/hesap/hesap_bolum_oku.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/hesap/hesap_sonraki.hpp"

namespace kovelti {
namespace {

constexpr std::string_view MUEBBET_ACIK_GEREKCESI =
    "Açık Yön. 6/1-b: müebbette KS'ye 5 yıl (veya daha az) kala açığa ayrılabilir; 6/1-a kapalı süre şartı aranmaz";
constexpr std::string_view KAPALI_MIN_GEREKCESI = "Açık Yön. 6/1-a: kurumda en az {} gün (önceden {} gün{}) → açık {}";
constexpr std::string_view KAPALI_MIN_TAMAM = "Açık Yön. 6/1-a: kurumda en az {} gün şartı sağlanıyor (önceden {} gün{})";
constexpr std::string_view HAK_KAPALI_GEREKCESI = "{}: kapalıda en az {} gün şartı{} → açık {}";
constexpr std::string_view HAK_KAPALI_TAMAM = "{}: kapalıda en az {} gün şartı sağlanıyor (toplam ceza {}{})";
constexpr std::string_view HAK_DS_GEREKCESI = "{}: DS için açıkta en az {} gün kalma şartı (açık {} + {} gün) → DS {}";
constexpr std::string_view HAK_DS_YOK =
    "{}: bu şartla DS tarihi ({}) koşullu salıverme tarihine ({}) ulaşıyor → DS'ye çıkış yok, doğrudan koşullu salıverme";
constexpr std::string_view HAK_DS_TAMAM = "{}: DS için açıkta en az {} gün kalma şartı sağlanıyor (açık {}, DS {})";
constexpr std::string_view GECICI_HAK_GEREKCESI = "{}: açığa {} yıl erken → {} (bu hak {} tarihine kadar uygulanabiliyordu)";
constexpr std::string_view KURUL_GEREKCESI = "Kurul: {} — {}";
constexpr std::string_view KURUL_KAPSAM_DISI = "89/3 kapsamına girmiyor (toplam ceza 10 yıldan az, katalog suç yok)";

struct KapaliSatir {
    std::optional<std::int64_t> sinir;   // toplam_ceza_yil_alti
    std::optional<std::int64_t> gun;
    std::optional<Oran> oran;
};

// The first row whose limit is absent or above the total years.
std::optional<KapaliSatir> uygulanan_satir(const Json& liste, const std::string& yer, std::int64_t toplam, int yil_gun) {
    if (!liste.is_array()) return std::nullopt;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const std::string y = yer + "[" + std::to_string(i) + "]";
        KapaliSatir s{bolum::tam(liste[i], "toplam_ceza_yil_alti", y), bolum::tam(liste[i], "gun", y),
                      bolum::oran(liste[i], "oran", y)};
        if (!s.sinir || Oran(*s.sinir) > Oran(toplam, yil_gun)) return s;
    }
    return std::nullopt;
}


bool hepsine_uygulandi(const Baglam& b, const std::string& kod) {
    return std::all_of(b.kurallar.begin(), b.kurallar.end(), [&](const DosyaKurali& r) {
        return std::find(r.uygulanan_haklar.begin(), r.uygulanan_haklar.end(), kod) != r.uygulanan_haklar.end();
    });
}

const Json* kapali_min_gun(const EkHak& hak) {
    const Json* a = bolum::alan(hak.kosullar, "kapali_min_gun");
    return a && a->is_array() && !a->empty() ? a : nullptr;
}

}  // namespace

void acik_kosullari(Baglam& b, Sonuc& s) {
    const bool muebbet = muebbet_var(b);
    const std::int64_t toplam = s.toplam_ceza_gun;
    const Tarih giris = b.h.baslangic;
    if (muebbet && s.acik_tarihi) b.gerekce_ekle(std::string(MUEBBET_ACIK_GEREKCESI));

    // 6/1-a: minimum time inside, unless a right applied to every sentence brings its own.
    const Json* kapali = bolum::alan(b.k.acik_yonetmelik, "kapali_min");
    const bool hak_disliyor = std::any_of(b.k.ek_haklar.begin(), b.k.ek_haklar.end(),
                                          [&](const EkHak& h) { return kapali_min_gun(h) && hepsine_uygulandi(b, h.kod); });
    if (s.acik_tarihi && kapali && !muebbet && !hak_disliyor) {
        if (auto satir = uygulanan_satir(*kapali, "acik_yonetmelik.kapali_min", toplam, b.k.yil_gun)) {
            const std::int64_t gerekli = satir->gun ? *satir->gun : yukari_yuvarla(Oran(toplam) * satir->oran.value_or(Oran(0)));
            const std::int64_t onceki = b.h.acik_onceki_gun.value_or(b.onceki_kurum_gunu());
            const Tarih en_erken = gun_ekle(giris, std::max<std::int64_t>(0, gerekli - onceki));
            const std::string not_ = b.h.acik_onceki_aciklama.empty() ? std::string() : " — " + b.h.acik_onceki_aciklama;
            if (*s.acik_tarihi < en_erken) {
                s.acik_tarihi = en_erken;
                b.gerekce_ekle(bicimle(KAPALI_MIN_GEREKCESI, {sayi(gerekli), sayi(onceki), not_, tr(en_erken)}));
            } else {
                b.gerekce_ekle(bicimle(KAPALI_MIN_TAMAM, {sayi(gerekli), sayi(onceki), not_}));
            }
        }
    }

    // Conditions of extra rights applied to every sentence.
    for (const EkHak& hak : b.k.ek_haklar) {
        if (!hak.kosullar.is_object() || hak.kosullar.empty() || !hepsine_uygulandi(b, hak.kod)) continue;
        const std::string yer = "ek_haklar." + hak.kod + ".kosullar";
        if (const Json* liste = kapali_min_gun(hak); liste && s.acik_tarihi) {
            if (auto satir = uygulanan_satir(*liste, yer + ".kapali_min_gun", toplam, b.k.yil_gun)) {
                const std::int64_t gun = satir->gun.value_or(0);
                const std::int64_t dus = b.h.gm_kapali_onceki_gun;
                const Tarih en_erken = gun_ekle(giris, std::max<std::int64_t>(0, gun - dus));
                const std::string not_ = dus != 0 ? "; önceki kapalı süre " + sayi(dus) + " gün düşüldü"
                                                  : std::string("; son girişten itibaren sayıldı");
                if (*s.acik_tarihi < en_erken) {
                    s.acik_tarihi = en_erken;
                    b.gerekce_ekle(bicimle(HAK_KAPALI_GEREKCESI, {hak.kod, sayi(gun), not_, tr(en_erken)}));
                } else {
                    b.gerekce_ekle(bicimle(HAK_KAPALI_TAMAM, {hak.kod, sayi(gun), satir->sinir ? "10 yıldan az" : "10 yıl ve üstü", not_}));
                }
            }
        }
        if (auto n = bolum::tam(hak.kosullar, "ds_icin_acikta_min_gun", yer); n && s.acik_tarihi && s.denetimli_serbestlik) {
            const Tarih en_erken = gun_ekle(*s.acik_tarihi, *n);
            if (*s.denetimli_serbestlik < en_erken) {
                s.denetimli_serbestlik = en_erken;
                b.gerekce_ekle(bicimle(HAK_DS_GEREKCESI, {hak.kod, sayi(*n), tr(s.acik_tarihi), sayi(*n), tr(en_erken)}));
                if (*s.denetimli_serbestlik >= s.kosullu_salivere) {
                    b.gerekce_ekle(bicimle(HAK_DS_YOK, {hak.kod, tr(s.denetimli_serbestlik), tr(s.kosullu_salivere)}));
                    s.denetimli_serbestlik.reset();
                }
            } else {
                b.gerekce_ekle(bicimle(HAK_DS_TAMAM, {hak.kod, sayi(*n), tr(s.acik_tarihi), tr(s.denetimli_serbestlik)}));
            }
        }
    }

    // Transitional early-open rights.
    if (!s.acik_yil) return;
    for (const AcikGeciciHak& hak : b.k.acik_gecici_haklar) {
        bool disinda = false;
        for (std::size_t i = 0; i < b.dosyalar.size() && !disinda; ++i) {
            const Dosya& d = b.dosyalar[i];
            disinda = std::find(hak.haric_turler.begin(), hak.haric_turler.end(), b.kurallar[i].tur) != hak.haric_turler.end() ||
                      std::any_of(hak.haric_isaretler.begin(), hak.haric_isaretler.end(), [&](const std::string& x) { return d.isaretli(x); });
        }
        if (disinda) continue;
        Tarih aday = yil_geri(s.kosullu_salivere, *s.acik_yil + hak.ek_yil, b.geri_sayim, b.k.yil_gun).tarih;
        for (const auto& satir : hak.kapali_min_gun)
            if (!satir.toplam_ceza_yil_alti || Oran(*satir.toplam_ceza_yil_alti) > Oran(toplam, b.k.yil_gun)) {
                aday = std::max(aday, gun_ekle(giris, satir.gun));
                break;
            }
        if (s.acik_tarihi && aday < *s.acik_tarihi && (!hak.uygulama_son_tarih || aday <= *hak.uygulama_son_tarih)) {
            s.acik_tarihi = aday;
            b.gerekce_ekle(bicimle(GECICI_HAK_GEREKCESI, {hak.kod, sayi(hak.ek_yil), tr(aday), tr(hak.uygulama_son_tarih)}));
        }
    }
}

void kurul_belirle(Baglam& b, Sonuc& s, std::int64_t toplam_gun) {
    const Json& kr = b.k.kurul;
    if (!kr.is_object() || kr.empty()) return;
    const std::int64_t esik = bolum::tam(kr, "toplam_ceza_yil_esik", "kurul", 10);
    const auto turler = bolum::metinler(kr, "turler", "kurul");
    const auto isaretler = bolum::metinler(kr, "isaretler", "kurul");
    std::vector<std::string> nedenler;
    auto ekle = [&](std::string n) {
        if (std::find(nedenler.begin(), nedenler.end(), n) == nedenler.end()) nedenler.push_back(std::move(n));
    };
    if (toplam_gun >= esik * b.k.yil_gun) ekle("toplam ceza " + sayi(esik) + " yıl ve üzeri");
    for (std::size_t i = 0; i < b.dosyalar.size(); ++i) {
        const Dosya& d = b.dosyalar[i];
        const std::string& tur = b.kurallar[i].tur;
        if (std::find(turler.begin(), turler.end(), tur) != turler.end()) {
            const SucTuru* st = b.k.suc_turu(tur);
            ekle(d.madde_metni() + " (" + (st ? st->ad : tur) + ")");
        } else if (std::any_of(isaretler.begin(), isaretler.end(), [&](const std::string& x) { return d.isaretli(x); })) {
            ekle(d.madde_metni() + " (örgüt faaliyeti/terör)");
        }
    }
    if (!nedenler.empty()) {
        s.kurul = bolum::metin(kr, "ozel_kurul_adi", "kurul");
        s.kurul_gerekce = "5275 md. 89/3: " + birlestir(nedenler, "; ");
    } else {
        s.kurul = bolum::metin(kr, "mevcut_kurul_adi", "kurul");
        s.kurul_gerekce = std::string(KURUL_KAPSAM_DISI);
    }
    if (!s.kurul.empty()) b.gerekce_ekle(bicimle(KURUL_GEREKCESI, {s.kurul, s.kurul_gerekce}));
}

}  // namespace kovelti
