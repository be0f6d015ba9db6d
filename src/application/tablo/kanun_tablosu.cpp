// The law table, built from the rule set as loaded: one row per law, the
// recidivism lines and the fixed explanations.
#include "application/tablo/kanun_tablosu.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "domain/kural/kural_okuyucu.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/metin.hpp"
#include "ortak/oran.hpp"
#include "ortak/tarih.hpp"

namespace kovelti {

namespace {

// Turns a loaded rule set into display rows, then writes them as JSON or readable text.
// kanun_tablosu makes one row per law through satir, which picks a builder by the law's kural
// (repealed code, fixed type or article mapping) and afterwards lets ozel_durumlar amend or
// replace what the builder wrote. The figures of a crime type are looked up in tur_ozeti and
// worded by donem_metni, so they reach rows and groups already as text. The output functions read
// the finished table and no longer need the rule set.
constexpr std::string_view DIGER_MADDELER = "listede olmayan bütün maddeler";
constexpr std::string_view BUTUN_MADDELER = "bütün maddeler";
constexpr std::string_view ACIK_YOK = "yok (açığa ayrılamaz)";

constexpr std::string_view GENEL_YAS =
    "Oranlar suç tarihine ve hükümlünün suç tarihindeki yaşına göre seçilir (çocuk: 18 yaşından küçük).";
constexpr std::string_view GENEL_MUKERRIR = "Mükerrirlik (5275 md. 108) bulunan oranı artırır: ";
constexpr std::string_view GENEL_ACIK = "Açık süresi: KS tarihine bu kadar süre kala açığa ayrılabilir (Açık Yön. 6/2).";
constexpr std::string_view GENEL_GECICI =
    "Tablodaki DS ve açık süreleri temel kuraldır; hesapta suç tarihine göre Geçici 6 (30.03.2020'ye kadarki "
    "suçlarda DS 3/4 yıl) ve Geçici 10/6 (31.07.2023'e kadarki suçlarda DS ve açık +3 yıl) uzatmaları ayrıca "
    "uygulanır.";
constexpr std::string_view GENEL_GUNCEL =
    "Bilgiler kural dosyasından okunur; kural dosyası güncellenince tablo da kendiliğinden güncellenir.";

// Shared null that uye can return by reference when a member is missing, so callers test is_null()
// and no lookup throws.
const Json BOS = Json();

// The result refers into j or to BOS, so j must outlive it. A non-object j also gives BOS, which
// lets lookups be chained: uye(uye(ham, "ks_oran"), "yetiskin") is null if either level is absent.
const Json& uye(const Json& j, std::string_view ad) {
    if (!j.is_object()) return BOS;
    auto it = j.find(std::string(ad));
    return it == j.end() ? BOS : *it;
}

// A JSON value as the file wrote it: texts bare, numbers in decimal.
std::string yazi(const Json& j) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_null()) return "";
    // With ensure_ascii false, Turkish letters stay as UTF-8 instead of escapes, and the replace
    // handler substitutes invalid bytes where dump would otherwise throw.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string metin_uye(const Json& j, std::string_view ad) {
    const Json& v = uye(j, ad);
    return v.is_null() ? std::string() : yazi(v);
}


// "86/3-a" from key parts.
std::string anahtar_metni(const MaddeAnahtari& an) {
    std::string r = an.empty() ? std::string() : an[0];
    if (an.size() > 1) r += "/" + an[1];
    if (an.size() > 2) r += "-" + an[2];
    return r;
}

// The article text of a mapping entry: "414–418" for a range.
std::string giris_metni(const Json& g) {
    const Json& ar = uye(g, "madde_aralik");
    if (ar.is_array() && ar.size() == 2) return yazi(ar[0]) + "–" + yazi(ar[1]);
    MaddeAnahtari an;
    for (const char* p : {"madde", "fikra", "bent"}) {
        // Parts are taken in order up to the first one missing, so a bent without a fikra is
        // dropped: madde 86 with bent a gives "86". If madde itself yields no part, its raw text
        // is returned, empty when the member is absent.
        if (auto c = kural_okuma::parca(uye(g, p))) an.push_back(*c);
        else if (an.empty()) return yazi(uye(g, "madde"));
        else break;
    }
    return anahtar_metni(an);
}

// Finds the group of a type or appends a new one, so groups stand in order of first use. The
// reference points into the vector, and the next call may reallocate it: finish with the result
// before calling again.
KanunGrubu& grup(std::vector<KanunGrubu>& gruplar, const KuralSeti& k, const std::string& tur) {
    for (auto& g : gruplar)
        if (g.ozet.tur == tur) return g;
    gruplar.push_back(KanunGrubu{tur_ozeti(k, tur), {}, {}});
    return gruplar.back();
}

void esleme_notu(KanunGrubu& g, const Json& giris) {
    const Json& n = uye(giris, "not");
    if (!n.is_null()) g.esleme_notlari.push_back(giris_metni(giris) + ": " + yazi(n));
}

// Walks the raw list because it keeps the order of the entries, while the parsed madde_esleme
// decides the type of each key. An entry's note goes to the group of the type the entry names,
// even when its keys were placed elsewhere.
std::vector<KanunGrubu> tck_gruplari(const KuralSeti& k) {
    std::vector<KanunGrubu> r;
    std::set<MaddeAnahtari> gorulen;
    const Json& liste = k.madde_esleme_ham;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Json& giris = liste[i];
        const std::string tur = metin_uye(giris, "tur");
        for (const auto& an : kural_okuma::esleme_anahtarlari(giris, "madde_esleme[" + std::to_string(i) + "]")) {
            // A key repeated by a later entry is shown once, at its first place. The entry's own
            // tur counts only if the key is not in madde_esleme.
            if (!gorulen.insert(an).second) continue;
            auto it = k.madde_esleme.find(an);
            grup(r, k, it == k.madde_esleme.end() ? tur : it->second).maddeler.push_back(anahtar_metni(an));
        }
        esleme_notu(grup(r, k, tur), giris);
    }
    // Comes last, yet joins an existing diger group if an entry already opened one. It also
    // guarantees at least one group, which madde_esleme_satiri relies on when it subtracts one.
    grup(r, k, "diger").maddeler.emplace_back(DIGER_MADDELER);
    return r;
}

std::string dosya_ozeti(const Kanun& kn, std::string_view ad, std::string_view varsayilan) {
    const Json& v = uye(kn.ham, ad);
    return v.is_null() ? std::string(varsayilan) : yazi(v);
}

void madde_esleme_satiri(const KuralSeti& k, KanunSatiri& s) {
    s.gruplar = tck_gruplari(k);
    s.oran_yetiskin = s.oran_cocuk = s.ds = s.acik = "maddeye göre";
    // The diger group is counted out because the text names it separately: 12 groups read as "11
    // suç türü + Diğer suçlar".
    s.tur_ad = std::to_string(s.gruplar.size() - 1) + " suç türü + Diğer suçlar";
    const TurOzeti d = tur_ozeti(k, "diger");
    s.uygulama =
        "Robot ilamdaki maddeyi (fıkra ve bentle) aşağıdaki eşleme listesinde arar; bulduğu suç türünün oranını, DS ve "
        "açık süresini uygular. Listede olmayan maddeler 'Diğer Suçlar' kuralıyla (" +
        d.oran_yetiskin + ", DS " + d.ds + ", açık " + d.acik + ") hesaplanır.";
}

void mulga_satiri(const KuralSeti& k, const Kanun& kn, KanunSatiri& s) {
    const std::string oran = dosya_ozeti(kn, "ks_oran", "1/2");
    const std::string gun = dosya_ozeti(kn, "aylik_indirim_gun", "6");
    // With neither member in the file this is "1/2 + ayda 6 gün", the one rate text used for the
    // row, its groups and the heading.
    const std::string R = oran + " + ayda " + gun + " gün";
    const Json& liste = uye(kn.ham, "madde_esleme");
    if (liste.is_array())
        for (const auto& giris : liste) {
            KanunGrubu& g = grup(s.gruplar, k, metin_uye(giris, "tur"));
            g.maddeler.push_back(giris_metni(giris));
            esleme_notu(g, giris);
        }
    // The law's own default type takes the articles not listed; without one they go to diger.
    grup(s.gruplar, k, kn.varsayilan_tur.value_or("diger")).maddeler.emplace_back(DIGER_MADDELER);
    // Done after all entries are placed, so each group gets the prefix once. ds and acik stay as
    // tur_ozeti gave them, since this law uses the type for those and not for the rate.
    for (auto& g : s.gruplar) {
        g.ozet.tur_ad = "5237 karşılığı: " + g.ozet.tur_ad;
        g.ozet.oran_yetiskin = g.ozet.oran_cocuk = R;
        g.ozet.notlar.clear();
    }
    s.esleme_basligi = "765 maddesi → 5237'deki suç türü karşılığı (yalnız DS, açık ve geçici maddeler için; KS oranı her "
                       "türde " + R + ")";
    s.oran_yetiskin = s.oran_cocuk = R;
    s.ds = s.acik = "suç türüne göre";
    s.tur_ad = "suç türü yalnız DS/açık için";
    s.uygulama = "765 sayılı Kanun cezalarında KS oranı suç türünden bağımsızdır: " + oran +
                 " uygulanır ve yarı süreden her ay için " + gun +
                 " gün düşülür (firar etmişse yalnız 1/2). Suç türü yalnız DS, açık ve geçici maddeler için kullanılır.";
}

// The whole law follows one type, so the row copies that type's summary and holds a single group
// covering all articles. A law without tur is treated as diger.
void sabit_tur_satiri(const KuralSeti& k, const Kanun& kn, KanunSatiri& s) {
    const TurOzeti o = tur_ozeti(k, kn.tur.value_or("diger"));
    s.oran_yetiskin = o.oran_yetiskin;
    s.oran_cocuk = o.oran_cocuk;
    s.ds = o.ds;
    s.acik = o.acik;
    s.tur_ad = o.tur_ad;
    s.gruplar.push_back(KanunGrubu{o, {std::string(BUTUN_MADDELER)}, {}});
    s.uygulama = "Robot bu kanundaki her ilama '" + o.tur_ad + "' kuralını uygular: yetişkin " + o.oran_yetiskin +
                 ", çocuk " + o.oran_cocuk + ", DS " + o.ds + ", açık " + o.acik + ".";
}

// Must run after the rule's builder: it appends to uygulama and oran_yetiskin and, for a law made
// up wholly of tazyik, overwrites them. The order of the checks is the order of the labels in
// ozel.
void ozel_durumlar(const Kanun& kn, KanunSatiri& s) {
    if (kn.tazyik) {
        // The value "iik" means open prison; any other value present is worded as closed.
        const bool iik = *kn.tazyik == "iik";
        const std::string P = iik ? "doğrudan AÇIKTA (Açık Yön. 5/1-ç)" : "KAPALIDA (Açık Yön. 8/2-ç)";
        const std::string A = birlestir(kn.tazyik_maddeler, ", ");
        // A list of articles limits the special regime to them, so the builder's text stays and is
        // extended: "2/3" with article 5 becomes "2/3 (md. 5: 1/1)". An empty list means the whole
        // law, and the else branch replaces rates, periods and wording.
        if (!kn.tazyik_maddeler.empty()) {
            s.ozel.push_back("Tazyik/disiplin hapsi (md. " + A + ")");
            s.uygulama += " Tazyik/disiplin/zorlama hapsi — md. " + A +
                          ": suç cezası değildir; 1/1 BİHAKKIN yatar, koşullu salıverme ve DS uygulanmaz, tekerrür "
                          "uygulanmaz; " + P + " infaz edilir.";
            s.oran_yetiskin += " (md. " + A + ": 1/1)";
        } else {
            s.ozel.emplace_back("Tazyik/disiplin hapsi");
            s.uygulama = "Bu kanundaki hapisler tazyik/disiplin hapsidir, suç cezası değildir; 1/1 BİHAKKIN yatar, "
                         "koşullu salıverme ve DS uygulanmaz, tekerrür uygulanmaz; " + P + " infaz edilir.";
            s.oran_yetiskin = s.oran_cocuk = "1/1 (tazyik)";
            s.ds = "yok";
            s.acik = iik ? "doğrudan açıkta" : "kapalıda";
            s.tur_ad = "Tazyik hapsi";
        }
    }
    if (!kn.para_cevrilen_maddeler.empty()) {
        const std::string M = birlestir(kn.para_cevrilen_maddeler, ", ");
        s.ozel.push_back("Para cezasından çevrilen (md. " + M + ")");
        s.uygulama += " md. " + M +
                      ": adli para cezasından çevrilen hapis — 5275 md. 106/9 gereği 1/1, koşullu salıverme ve DS yok.";
    }
    if (kn.tekerrur_uygulanmaz) {
        s.ozel.emplace_back("Tekerrür uygulanmaz");
        s.uygulama += " Bu kanundaki suçlarda tekerrür (mükerrirlik) uygulanmaz.";
    }
    if (kn.tur == "teror") s.ozel.emplace_back("Terör suçu");
    // Either the rule or the law's name can mark it as repealed, so s.ad must be set before this
    // call.
    if (kn.kural == "mulga" || s.ad.find("(mülga)") != std::string::npos) s.ozel.emplace_back("Mülga");
    if (!kn.not_.empty() && kn.kural != "mulga") {
        // Trailing dots and spaces go first so that the sentence ends in one full stop: "Dikkat.
        // ." gives "Dikkat.".
        std::string n = kn.not_;
        while (!n.empty() && (n.back() == '.' || n.back() == ' ')) n.pop_back();
        s.uygulama += " Robotun uyarısı: " + n + ".";
    }
    s.uygulama = kirp(s.uygulama);
}

// TCK names sit at the top level of madde_adlari, those of other laws under "ozel" by code. A law
// without names gives an empty list.
std::vector<MaddeAdi> madde_adlari(const KuralSeti& k, const std::string& kod) {
    const Json& adlar = kod == "TCK" ? uye(k.madde_adlari, "TCK") : uye(uye(k.madde_adlari, "ozel"), kod);
    std::vector<MaddeAdi> r;
    if (adlar.is_object())
        for (auto it = adlar.begin(); it != adlar.end(); ++it) r.push_back({it.key(), yazi(it.value())});
    return r;
}

KanunSatiri satir(const KuralSeti& k, const Kanun& kn) {
    KanunSatiri s;
    s.kod = kn.kod;
    s.ad = kn.ad.empty() ? kn.kod : kn.ad;
    s.kisa_ad = metin_uye(uye(k.madde_adlari, "kanun_adlari"), kn.kod);
    s.kural = kn.kural;
    s.kural_ad = kn.kural == "mulga" ? "Mülga TCK (765)" : kn.kural == "sabit_tur" ? "Sabit suç türü" : "Maddeye göre";
    s.aciklama = kn.aciklama;
    s.not_ = kn.not_;
    s.uyari = kn.uyari;
    s.maddeler = madde_adlari(k, kn.kod);
    // A rule other than these two, an unknown one included, is shown by the penal-code mapping.
    if (kn.kural == "mulga")
        mulga_satiri(k, kn, s);
    else if (kn.kural == "sabit_tur")
        sabit_tur_satiri(k, kn, s);
    else
        madde_esleme_satiri(k, s);
    ozel_durumlar(kn, s);
    // The map runs from alias to code, so it is scanned in full to collect the aliases of this
    // law.
    for (const auto& [takma, kod] : k.kanun_takma)
        if (kod == kn.kod) s.takma.push_back(takma);
    return s;
}

// "TCK", then "765", then the others: non-numeric codes as 0, numbers by value.
std::pair<int, long long> sira_anahtari(const std::string& kod) {
    if (kod == "TCK") return {0, 0};
    if (kod == "765") return {1, 0};
    // The 18-digit limit keeps stoll within long long, whose largest value has 19 digits; a longer
    // code counts as non-numeric.
    const bool sayi = !kod.empty() && kod.size() <= 18 && kod.find_first_not_of("0123456789") == std::string::npos;
    // Pairs compare by first, then second, so "5237" becomes {2, 5237} and stands after a
    // non-numeric code at {2, 0}.
    return {2, sayi ? std::stoll(kod) : 0};
}

Json liste_json(const std::vector<std::string>& v) {
    Json j = Json::array();
    for (const auto& s : v) j.push_back(s);
    return j;
}

Json ozet_json(const TurOzeti& o) {
    return Json{{"tur", o.tur},   {"tur_ad", o.tur_ad}, {"oran_yetiskin", o.oran_yetiskin}, {"oran_cocuk", o.oran_cocuk},
                {"ds", o.ds},     {"acik", o.acik},     {"notlar", liste_json(o.notlar)}};
}

}  // namespace

// A single value gets the suffix directly: 1 with " yıl" gives "1 yıl". A list becomes one part
// per period unless its values agree, so two periods of 2/3 read simply "2/3". Null and an empty
// list both give a dash.
std::string donem_metni(const Json& deger, std::string_view ek) {
    if (deger.is_null()) return "—";
    if (!deger.is_array()) return yazi(deger) + std::string(ek);
    if (deger.empty()) return "—";
    std::vector<std::string> degerler;
    // Elements may be objects with deger or bare values. Positions match those in deger, which the
    // loop below depends on.
    for (const auto& s : deger) degerler.push_back(yazi(s.is_object() ? uye(s, "deger") : s));
    if (std::all_of(degerler.begin(), degerler.end(), [&](const std::string& d) { return d == degerler[0]; }))
        return degerler[0] + std::string(ek);
    std::vector<std::string> parcalar;
    for (std::size_t i = 0; i < deger.size(); ++i) {
        // An entry without a limit date is worded as the time after the limits, so {"deger":
        // "3/4"} reads "sonrası 3/4". The list is not sorted: parts appear in the order given.
        const Json& t = uye(deger[i], "suc_tarihi_once");
        if (t.is_null()) {
            parcalar.push_back("sonrası " + degerler[i] + std::string(ek));
            continue;
        }
        std::string tarih = yazi(t);
        if (t.is_string())
            if (auto iso = iso_oku(tarih)) tarih = tr(*iso);
        parcalar.push_back(tarih + " öncesi suç " + degerler[i] + std::string(ek));
    }
    return birlestir(parcalar, " · ");
}

// An unknown type does not fail: its code serves as the name, the rates and DS become dashes and
// the open period reads as none.
TurOzeti tur_ozeti(const KuralSeti& k, std::string_view tur) {
    TurOzeti o;
    o.tur = std::string(tur);
    const Json& ham = uye(k.suc_turleri_ham, tur);
    const Json& ad = uye(ham, "ad");
    o.tur_ad = ad.is_null() ? o.tur : yazi(ad);
    o.oran_yetiskin = donem_metni(uye(uye(ham, "ks_oran"), "yetiskin"));
    o.oran_cocuk = donem_metni(uye(uye(ham, "ks_oran"), "cocuk"));
    o.ds = donem_metni(uye(ham, "ds_yil"), " yıl");
    const Json& acik = uye(ham, "acik_yil");
    // Null has a meaning of its own here, no transfer to open prison, so ACIK_YOK is shown where
    // donem_metni would give a dash.
    if (acik.is_null()) {
        o.acik = std::string(ACIK_YOK);
    } else {
        o.acik = yazi(acik) + " yıl";
        const Json& ese = uye(ham, "acik_ese_karsi");
        if (!ese.is_null()) o.acik += " (eşe karşı " + yazi(ese) + " yıl)";
    }
    for (const char* n : {"not", "acik_notu", "cocuk_notu"}) {
        const std::string m = metin_uye(ham, n);
        if (!m.empty()) o.notlar.push_back(m);
    }
    return o;
}

KanunTablosu kanun_tablosu(const KuralSeti& k) {
    KanunTablosu t;
    t.kural_surumu = k.surum;
    for (const auto& kn : k.kanunlar) t.satirlar.push_back(satir(k, kn));
    // Stable, so laws with equal keys, such as two non-numeric codes, keep the rule set's order.
    std::stable_sort(t.satirlar.begin(), t.satirlar.end(),
                     [](const KanunSatiri& a, const KanunSatiri& b) { return sira_anahtari(a.kod) < sira_anahtari(b.kod); });
    for (const auto& [kez, tablo] : k.mukerrirlik) {
        std::vector<std::string> ciftler;
        for (const auto& [normal, mukerrir] : tablo) ciftler.push_back(oran_yaz(normal) + " → " + oran_yaz(mukerrir));
        t.mukerrirlik.push_back(std::to_string(kez) + ". kez: " + birlestir(ciftler, ", "));
    }
    // genel keeps five entries in fixed places. Without recidivism lines the second is an empty
    // text, which kanun_tablosu_metni skips and the JSON keeps.
    t.genel = {std::string(GENEL_YAS),
               t.mukerrirlik.empty() ? std::string() : std::string(GENEL_MUKERRIR) + birlestir(t.mukerrirlik, "; "),
               std::string(GENEL_ACIK), std::string(GENEL_GECICI), std::string(GENEL_GUNCEL)};
    return t;
}

Json kanun_satiri_json(const KanunSatiri& s) {
    Json maddeler = Json::array();
    for (const auto& m : s.maddeler) maddeler.push_back(Json{{"m", m.m}, {"ad", m.ad}});
    Json gruplar = Json::array();
    for (const auto& g : s.gruplar) {
        Json j = ozet_json(g.ozet);
        j["maddeler"] = liste_json(g.maddeler);
        j["esleme_notlari"] = liste_json(g.esleme_notlari);
        gruplar.push_back(std::move(j));
    }
    Json j = Json::object();
    j["kod"] = s.kod;
    j["ad"] = s.ad;
    j["kisa_ad"] = s.kisa_ad;
    j["kural"] = s.kural;
    j["kural_ad"] = s.kural_ad;
    j["aciklama"] = s.aciklama;
    j["not"] = s.not_;
    j["uyari"] = s.uyari;
    j["maddeler"] = std::move(maddeler);
    j["gruplar"] = std::move(gruplar);
    j["oran_yetiskin"] = s.oran_yetiskin;
    j["oran_cocuk"] = s.oran_cocuk;
    j["ds"] = s.ds;
    j["acik"] = s.acik;
    j["tur_ad"] = s.tur_ad;
    j["esleme_basligi"] = s.esleme_basligi;
    j["ozel"] = liste_json(s.ozel);
    j["uygulama"] = s.uygulama;
    j["takma"] = liste_json(s.takma);
    return j;
}

Json kanun_tablosu_json(const KanunTablosu& t) {
    Json satirlar = Json::array();
    for (const auto& s : t.satirlar) satirlar.push_back(kanun_satiri_json(s));
    return Json{{"kural_surumu", t.kural_surumu},
                {"satirlar", std::move(satirlar)},
                {"mukerrirlik", liste_json(t.mukerrirlik)},
                {"genel", liste_json(t.genel)}};
}

// Optional lines are left out when their field is empty. Article names appear only as a count,
// while the JSON carries them in full.
std::string kanun_tablosu_metni(const KanunTablosu& t) {
    std::string r = "KANUN TABLOSU (kural dosyası sürümü " + t.kural_surumu + ")\n";
    for (const auto& s : t.satirlar) {
        r += "\n■ " + s.kod + " — " + s.ad;
        if (!s.kisa_ad.empty()) r += " (" + s.kisa_ad + ")";
        r += "\n  Kural: " + s.kural_ad + " · " + s.tur_ad + "\n";
        r += "  KS oranı: yetişkin " + s.oran_yetiskin + " · çocuk " + s.oran_cocuk + "\n";
        r += "  DS: " + s.ds + " · açık: " + s.acik + "\n";
        if (!s.ozel.empty()) r += "  Özel durumlar: " + birlestir(s.ozel, "; ") + "\n";
        r += "  Uygulama: " + s.uygulama + "\n";
        if (!s.aciklama.empty()) r += "  Açıklama: " + s.aciklama + "\n";
        if (!s.uyari.empty()) r += "  Uyarı: " + s.uyari + "\n";
        if (!s.esleme_basligi.empty()) r += "  " + s.esleme_basligi + "\n";
        for (const auto& g : s.gruplar) {
            r += "    • " + g.ozet.tur_ad + ": yetişkin " + g.ozet.oran_yetiskin + " · çocuk " + g.ozet.oran_cocuk +
                 " · DS " + g.ozet.ds + " · açık " + g.ozet.acik + "\n";
            r += "      maddeler: " + birlestir(g.maddeler, ", ") + "\n";
            for (const auto& n : g.ozet.notlar) r += "      not: " + n + "\n";
            for (const auto& n : g.esleme_notlari) r += "      eşleme notu: " + n + "\n";
        }
        if (!s.maddeler.empty()) r += "  Madde adları: " + std::to_string(s.maddeler.size()) + " madde\n";
        if (!s.takma.empty()) r += "  Takma adlar: " + birlestir(s.takma, ", ") + "\n";
    }
    r += "\nMükerrirlik:\n";
    for (const auto& m : t.mukerrirlik) r += "  " + m + "\n";
    r += "\nGenel:\n";
    for (const auto& g : t.genel)
        if (!g.empty()) r += "  • " + g + "\n";
    return r;
}

}  // namespace kovelti
