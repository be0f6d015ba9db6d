// The open-institution regulation checklist (Açık Yön. 5-13, Geçici 1 and 5):
// the rows of Sonuc::acik_kontrol and the final open date.
#include <algorithm>

#include "domain/hesap/hesap_acik.hpp"
#include "domain/hesap/hesap_bolum_oku.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/hesap/hesap_sonraki.hpp"
#include "domain/kural/kural_yukle.hpp"

namespace kovelti {
namespace {

constexpr std::string_view GECICI5_GERI_ALINAN =
    "Geçici 5: {} (suç {}) — KS geri alınamaz; bu dosya açık engelinde (Açık Yön. 5, 8/2-a) 'KS geri alınan' sayılmadı";
constexpr std::string_view GECICI5_GEREKCESI =
    "Geçici 5: {} (suç {}, 07.11.1982 öncesi) — KS'ye çıkarsa deneme süresindeki yeni suç nedeniyle KS geri alınamaz";
constexpr std::string_view YG_GEREKCESI = "Açık Yön. 6/1-c: yüksek güvenlikli kurumda 1/3 ve KS'ye {} yıl şartı → açık {}";
constexpr std::string_view DOGRUDAN_GEREKCESI =
    "Açık Yön. 5: cezası DOĞRUDAN AÇIK kurumda infaz edilir → açık tarihi = giriş tarihi ({}); kapalıdaysa en kısa "
    "sürede açığa nakledilmeli (9/4)";
constexpr std::string_view GECICI1_GEREKCESI = "Açık Yön. Geçici 1: ilk gözlem (3 gün) sonrası açık → {}";
constexpr std::string_view AYRILAMAZ_UYARISI = "Açığa ayrılamaz: ";
constexpr std::string_view DOGRUDAN_VAR = "Doğrudan açık kurumda infaz edilir: kasıtlı toplam {} gün (≤ {} yıl)";
constexpr std::string_view DOGRUDAN_TAKSIRLI = ", taksirli toplam {} gün (≤ {} yıl)";
constexpr std::string_view DOGRUDAN_YOK = "Doğrudan açık şartı yok (kasıtlı toplam {} gün > {} yıl";
constexpr std::string_view DOGRUDAN_YOK_TAKSIRLI = " veya taksirli {} gün > {} yıl";
constexpr std::string_view KAPALI_ALTI = "{} yıldan az → 1 ay";
constexpr std::string_view KAPALI_USTU = "{} yıl ve üzeri → onda biri";
constexpr std::string_view YG_SATIRI =
    "Yüksek güvenlikli: toplam cezanın 1/3'ü YG'de ({}) ve KS'ye ≤ {} yıl ({}) → açık en erken {}";
constexpr std::string_view HAKIM_ONAYI_TOPLAM = "toplam ceza {} yıl ve üzeri";
constexpr std::string_view GECICI1_SATIRI =
    "1/7/2016'ya kadar işlenen suç, {} yıldan az hapis, Geçici 6 istisnası yok → en geç 3 gün içindeki ilk gözlemde "
    "iyi hâlliyse açığa ayrılabilir ({})";

bool tck_mi(const Dosya& d) { return d.kanun.empty() || d.kanun == "TCK" || d.kanun == "5237"; }

std::string etiketler(const std::vector<const Dosya*>& v) {
    std::vector<std::string> a;
    for (const Dosya* d : v) a.push_back(d->ad());
    return birlestir(a, ", ");
}

void satir_ekle(Sonuc& s, std::string madde, std::string isaret, std::string metin) {
    s.acik_kontrol.push_back({std::move(madde), std::move(isaret), std::move(metin)});
}

// The sentences grouped by what the checklist asks about them, with the
// intentional and negligent totals of article 5.
struct AcikGruplar {
    std::vector<const Dosya*> orgutlu, cinsel, ikinci, geri_alinan, agir, diger_tazyik, cocuk, katalog;
    std::int64_t kasit = 0, taksir = 0;
    bool cevrilen = false;
};

// 1. Transitional article 5: a revocation of such a sentence does not count.
bool gecici_5_geri_alinmaz(Baglam& b, const Dosya& d, const std::optional<Tarih>& g5) {
    if (!g5 || !(d.suc_tarihi < *g5)) return false;
    if (d.ks_geri_alinan || d.ds_ihlal) {
        b.uyari_ekle(bicimle(GECICI5_UYARISI, {d.ad(), tr(d.suc_tarihi)}));
        b.gerekce_ekle(bicimle(GECICI5_GERI_ALINAN, {d.ad(), tr(d.suc_tarihi)}));
    } else {
        b.gerekce_ekle(bicimle(GECICI5_GEREKCESI, {d.ad(), tr(d.suc_tarihi)}));
    }
    return true;
}

void dosyayi_grupla(AcikGruplar& g, const Baglam& b, const Sonuc& s, std::size_t i) {
    const Dosya& d = b.dosyalar[i];
    const DosyaKurali& r = b.kurallar[i];
    const std::string madde = temiz_parca(d.madde);
    const bool tck = r.kanun_kodu == "TCK";
    const bool taksirli_mi = tck && icinde(b.hk.taksirli_maddeler, madde);
    const std::int64_t gun = s.dosyalar[i].ceza_gun;
    if (!d.para_cezasindan_cevrilen && d.tazyik_hapsi.empty() && !taksirli_mi) g.kasit += gun;
    if (taksirli_mi && !d.para_cezasindan_cevrilen) g.taksir += gun;
    g.cevrilen = g.cevrilen || d.para_cezasindan_cevrilen;
    const bool org = r.tur == "orgut_220" || r.tur == "teror" || d.orgut_faaliyeti || d.teror;
    if (org) g.orgutlu.push_back(&d);
    if (tck_mi(d) && std::find(CINSEL_MADDELER.begin(), CINSEL_MADDELER.end(), madde) != CINSEL_MADDELER.end())
        g.cinsel.push_back(&d);
    if (d.mukerrirlik == 2) g.ikinci.push_back(&d);
    if (d.muebbet && *d.muebbet == "agir") g.agir.push_back(&d);
    if (d.tazyik_hapsi == "diger") g.diger_tazyik.push_back(&d);
    if (r.cocuk) g.cocuk.push_back(&d);
    if (org || (tck && icinde(b.hk.acik_sinirlari.hakim_onayi_maddeler, madde))) g.katalog.push_back(&d);
}

AcikGruplar gruplari_topla(Baglam& b, const Sonuc& s) {
    AcikGruplar g;
    const std::optional<Tarih> g5 = bolum::tarih(b.k.gecici_5, "suc_tarihi_once", "gecici_5");
    for (std::size_t i = 0; i < b.dosyalar.size(); ++i) {
        dosyayi_grupla(g, b, s, i);
        const Dosya& d = b.dosyalar[i];
        const bool geri = !gecici_5_geri_alinmaz(b, d, g5) && d.ks_geri_alinan;
        if (geri) g.geri_alinan.push_back(&d);
    }
    return g;
}

// 2. Article 5: direct open execution. Returns whether it holds.
bool madde_5(const Baglam& b, Sonuc& s, const AcikGruplar& g, bool muebbet) {
    const std::int64_t yg = b.k.yil_gun;
    const int kasit_yil = b.hk.acik_sinirlari.dogrudan_kasitli_yil, taksir_yil = b.hk.acik_sinirlari.dogrudan_taksirli_yil;
    const bool dogrudan = g.orgutlu.empty() && g.cinsel.empty() && g.ikinci.empty() && g.geri_alinan.empty() &&
                          !muebbet && g.diger_tazyik.empty() && g.kasit <= kasit_yil * yg && g.taksir <= taksir_yil * yg;
    if (!g.orgutlu.empty() || !g.cinsel.empty() || !g.ikinci.empty() || !g.geri_alinan.empty()) {
        const auto& [neden, grup] = !g.orgutlu.empty()  ? std::pair{"terör/örgüt", &g.orgutlu}
                                    : !g.cinsel.empty() ? std::pair{"cinsel dokunulmazlık", &g.cinsel}
                                    : !g.ikinci.empty() ? std::pair{"ikinci defa mükerrir", &g.ikinci}
                                                        : std::pair{"KS geri alınan (aynen infaz)", &g.geri_alinan};
        satir_ekle(s, "5", "–", std::string("Doğrudan açık yok: ") + neden + " (" + etiketler(*grup) + ")");
    } else if (dogrudan) {
        std::string t = bicimle(DOGRUDAN_VAR, {sayi(g.kasit), sayi(kasit_yil)});
        if (g.taksir != 0) t += bicimle(DOGRUDAN_TAKSIRLI, {sayi(g.taksir), sayi(taksir_yil)});
        if (g.cevrilen) t += ", adli para cezasından çevrilen";
        satir_ekle(s, "5", "✓", t);
    } else {
        std::string t = bicimle(DOGRUDAN_YOK, {sayi(g.kasit), sayi(kasit_yil)});
        if (g.taksir > taksir_yil * yg) t += bicimle(DOGRUDAN_YOK_TAKSIRLI, {sayi(g.taksir), sayi(taksir_yil)});
        satir_ekle(s, "5", "–", t + ")");
    }
    return dogrudan;
}

// 3. Article 6/1-a and 6/1-b: the time before KS.
void madde_6_1(const Baglam& b, Sonuc& s, bool muebbet) {
    const std::int64_t toplam = s.toplam_ceza_gun;
    if (muebbet) {
        satir_ekle(s, "6/1-b", s.acik_tarihi ? "✓" : "–", "Müebbet: KS'ye 5 yıl veya daha az kala");
    } else if (s.acik_yil) {
        const int esik = b.hk.acik_sinirlari.kapali_esik_yil;
        satir_ekle(s, "6/1-a", "✓",
                   "KS'ye " + sayi(*s.acik_yil) + " yıl (veya daha az) kala; toplam ceza " +
                       bicimle(toplam < esik * b.k.yil_gun ? KAPALI_ALTI : KAPALI_USTU, {sayi(esik)}) +
                       " kurumda; iyi hâl şartı (İGK)");
    }
}

// 4. Article 6/1-c: a third in high security and at most three years before KS.
void yuksek_guvenlik(Baglam& b, Sonuc& s) {
    if (!b.h.yg_giris || !s.acik_tarihi) {
        satir_ekle(s, "6/1-c", "–",
                   "Yüksek güvenlikli kurumda değil (veya giriş tarihi girilmedi: 'yüksek güvenlikliye giriş GG.AA.YYYY')");
        return;
    }
    const int kala_yil = b.hk.acik_sinirlari.yg_ks_kala_yil;
    const Tarih gerekli = gun_ekle(*b.h.yg_giris, (s.toplam_ceza_gun + 2) / 3);
    const Tarih kala = gun_ekle(s.kosullu_salivere, -kala_yil * b.k.yil_gun);
    const Tarih en_erken = std::max({*s.acik_tarihi, gerekli, kala});
    satir_ekle(s, "6/1-c", "✓", bicimle(YG_SATIRI, {tr(gerekli), sayi(kala_yil), tr(kala), tr(en_erken)}));
    if (en_erken > *s.acik_tarihi) {
        s.acik_tarihi = en_erken;
        b.gerekce_ekle(bicimle(YG_GEREKCESI, {sayi(kala_yil), tr(en_erken)}));
    }
}

// 5. Fixed rows of article 6.
void sabit_6_satirlari(Sonuc& s) {
    satir_ekle(s, "6/2", "✓",
               "Suç türüne göre KS'ye kalan süre (142, 148, 149, 188, 190 → 5 yıldan az; 102, 103, eşe karşı 82/1-d, "
               "86/3-a, 96/2-b → 3 yıldan az; 4959/4422-14/TCK 221 → 2 yıldan az; örgütten ayrılan → 1 yıldan az) — "
               "dosya tablosunda uygulandı");
    satir_ekle(s, "6/3", "✓", "Birden fazla cezada KS'ye en az sürenin arandığı suç esas alındı");
    satir_ekle(s, "6/4", "!", "Süresini dolduran için 6 aylık deneme süresi beklenmeden karar alınabilir");
}

// 6.–7. The judge's approval (Law 14/4) and the child education house (article 7).
void hakim_onayi_ve_cocuk(const Baglam& b, Sonuc& s, const AcikGruplar& g) {
    const std::int64_t toplam = s.toplam_ceza_gun;
    const int onay_yil = b.hk.acik_sinirlari.hakim_onayi_yil;
    if (toplam >= onay_yil * b.k.yil_gun || !g.katalog.empty()) {
        const std::string neden = toplam >= onay_yil * b.k.yil_gun
                                      ? bicimle(HAKIM_ONAYI_TOPLAM, {sayi(onay_yil)})
                                      : "terör/örgüt, kasten öldürme, cinsel veya uyuşturucu ticareti suçu (" +
                                            etiketler(g.katalog) + ")";
        satir_ekle(s, "Kanun 14/4", "!",
                   neden + ": açığa ayırma İGK kararı İNFAZ HÂKİMİNİN ONAYINDAN sonra uygulanır (5275 md. 14/4, 7242)");
    }
    if (!g.cocuk.empty())
        satir_ekle(s, "7", "!",
                   "Çocuk eğitimevinde ise: eğitime devam etmiyorsa 18 yaşını bitirince (" +
                       tr(yil_ekle(b.h.dogum_tarihi, 18)) + "), devam ediyorsa 21 yaşını bitirince (" +
                       tr(yil_ekle(b.h.dogum_tarihi, 21)) +
                       ") suç türüne bakılmaksızın açığa gönderilir; 18 yaşından önceki diğer suçların cezaları da "
                       "açıkta infaz edilir");
}

// 8. Article 8: the obstacles, with their rows.
std::vector<AcikEngeli> madde_8_engelleri(const Baglam& b, Sonuc& s, const AcikGruplar& g) {
    std::vector<AcikEngeli> engeller = b.h.acik_engelleri;
    if (!g.agir.empty())
        engeller.insert(engeller.begin() + static_cast<std::ptrdiff_t>(b.h.acik_engelleri.size()),
                        {"8/1-a", "ağırlaştırılmış müebbet (" + etiketler(g.agir) + ")"});
    satir_ekle(s, "8/1-b", "–", "MÜLGA (RG 4/6/2025-32920)");
    if (!g.orgutlu.empty())
        satir_ekle(s, "8/1-ç", s.acik_tarihi ? "!" : "✗",
                   "Terör/örgütlü suç (" + etiketler(g.orgutlu) +
                       "): yalnız 6/2-c (etkin pişmanlık) veya 6/2-ç (örgütten ayrıldığı İGK kararı) varsa açık");
    if (!g.geri_alinan.empty())
        engeller.push_back({"8/2-a", "KS kararı geri alınan ceza (" + etiketler(g.geri_alinan) + ") kapalıda infaz edilir"});
    satir_ekle(s, "8/2-b", "–", "MÜLGA (RG 4/6/2025-32920)");
    if (!g.diger_tazyik.empty())
        engeller.push_back(
            {"8/2-ç", "İİK dışı tazyik/disiplin/zorlama hapsi (" + etiketler(g.diger_tazyik) + ") kapalıda infaz edilir"});
    satir_ekle(s, "8/3", "!",
               "Başka suçtan 5271 md. 100'e göre TUTUKLU ise veya yaş/sağlık nedeniyle çalışma koşullarına uyamayacağı "
               "İGK kararıyla saptanmışsa bu durum sürdükçe ayrılamaz");
    for (const auto& e : engeller) satir_ekle(s, e.madde, "✗", e.metin);
    return engeller;
}

// 9. Any obstacle takes the open date away.
void engelleri_uygula(Baglam& b, Sonuc& s, const AcikGruplar& g, const std::vector<AcikEngeli>& engeller) {
    if (!engeller.empty() && s.acik_tarihi) {
        std::vector<std::string> gerekce, uyari;
        for (const auto& e : engeller) {
            gerekce.push_back(e.madde + ": " + e.metin);
            uyari.push_back("Açık Yön. " + e.madde + " — " + e.metin);
        }
        b.gerekce_ekle("Açık Yön. " + birlestir(gerekce, "; ") + " → AÇIĞA AYRILAMAZ");
        b.uyari_ekle(std::string(AYRILAMAZ_UYARISI) + birlestir(uyari, "; "));
        s.acik_tarihi.reset();
    } else if (engeller.empty() && g.orgutlu.empty() && g.agir.empty()) {
        satir_ekle(s, "8", "✓",
                   "Açığa ayrılma engeli (ağırlaştırılmış müebbet, 5+ hücre, KS geri alma, firar, tazyik) bulunamadı");
    }
}

// Transitional article 1 holds for every sentence, outside the exclusions of GM6.
bool gecici_1_uygun(const Baglam& b, const Sonuc& s, bool muebbet) {
    const EkHak* gm6 = nullptr;
    for (const auto& h : b.k.ek_haklar)
        if (h.kod == "GM6") gm6 = &h;
    bool uygun = s.toplam_ceza_gun < b.hk.acik_sinirlari.gecici_1_yil * b.k.yil_gun && !muebbet;
    for (std::size_t i = 0; i < b.dosyalar.size() && uygun; ++i) {
        const Dosya& d = b.dosyalar[i];
        uygun = d.suc_tarihi <= GECICI1_SINIR;
        if (uygun && gm6)
            uygun = !icinde(gm6->haric_turler, b.kurallar[i].tur) &&
                    std::none_of(gm6->haric_isaretler.begin(), gm6->haric_isaretler.end(),
                                 [&](const std::string& x) { return d.isaretli(x); });
    }
    return uygun;
}

// 10. Direct open execution, or transitional article 1.
void dogrudan_veya_gecici_1(Baglam& b, Sonuc& s, bool dogrudan, bool muebbet) {
    if (!s.acik_tarihi) return;
    const Tarih giris = b.h.baslangic;
    if (dogrudan) {
        if (giris < *s.acik_tarihi) {
            s.acik_tarihi = giris;
            b.gerekce_ekle(bicimle(DOGRUDAN_GEREKCESI, {tr(giris)}));
        }
        return;
    }
    if (!gecici_1_uygun(b, s, muebbet)) return;
    const Tarih t = gun_ekle(giris, 3);
    satir_ekle(s, "Geçici 1", "✓", bicimle(GECICI1_SATIRI, {sayi(b.hk.acik_sinirlari.gecici_1_yil), tr(t)}));
    if (t < *s.acik_tarihi) {
        s.acik_tarihi = t;
        b.gerekce_ekle(bicimle(GECICI1_GEREKCESI, {tr(t)}));
    }
}

// 11. Fixed rows of articles 11 to 13.
void sabit_11_13_satirlari(Sonuc& s) {
    satir_ekle(s, "11", "!",
               "Açıklar arası nakil: kurumda kalınacak süre 3 aydan azsa talep reddedilir (11/3); naklolunan en az 1 yıl "
               "(çocuk 6 ay) kalır (11/4); kapalıdan açığa ayrılanlarda bu süre aranmaz (11/5)");
    satir_ekle(s, "12-13", "!",
               "Açıkta tutuklama, firar, kınama dışı kesinleşmiş disiplin → kapalıya iade (12/1); yeni mahkûmiyetle "
               "KS'ye kalan süre md. 6'yı aşarsa iade (12/2); disiplin kaldırılınca yeniden ayrılabilir (13/1); açıktan "
               "ilk firar + hücre → kaldırılınca (13/2); sağlık/güvenlik iadesi → 6 ay sonra (13/3)");
}

}  // namespace

void acik_yonetmeligi(Baglam& b, Sonuc& s) {
    const bool muebbet = muebbet_var(b);
    const AcikGruplar g = gruplari_topla(b, s);
    const bool dogrudan = madde_5(b, s, g, muebbet);
    madde_6_1(b, s, muebbet);
    yuksek_guvenlik(b, s);
    sabit_6_satirlari(s);
    hakim_onayi_ve_cocuk(b, s, g);
    engelleri_uygula(b, s, g, madde_8_engelleri(b, s, g));
    dogrudan_veya_gecici_1(b, s, dogrudan, muebbet);
    sabit_11_13_satirlari(s);
    // High security can move the open date past the KS date.
    ks_sonrasi_tarihler(b, s);
}

}  // namespace kovelti
