// Reads the engine's reason lines (ilam lines, indented sub-lines, general
// lines, the rule-file line) into the summary text and the reasons table.
#include "application/belge/belge_gerekce.hpp"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "ortak/desen.hpp"
#include "domain/hesap/hesap_dosya.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

constexpr std::string_view KURAL_ONEKI = "Kural dosyası";
// Six leading spaces are all that tells a sub-line from an ilam line, as both carry a bracketed
// label.
constexpr std::string_view ALT_GIRINTI = "      ";
constexpr std::string_view PARCA_AYRACI = " | ";
constexpr std::string_view GRUP_SONU = " — ilam ilam görmek için 'gerekçe' yazın";
constexpr std::size_t GRUPTA_EN_COK_ETIKET = 8;
constexpr std::size_t KONU_EN_GEC = 48;

struct GenelKonu {
    std::string_view onek;
    std::string_view konu;
};
// A general line beginning with the prefix gets the topic; first match wins.
constexpr std::array<GenelKonu, 15> GENEL_KONU = {{
    {"Tefrik", "Yuvarlama"},
    {"Oran grubu", "Yuvarlama"},
    {"Küsuratlar", "Yuvarlama"},
    {"Toplam ceza", "Toplamlar"},
    {"DS hakkı", "Denetimli serbestlik"},
    {"DS süresi", "Denetimli serbestlik"},
    {"DS tarihi", "Denetimli serbestlik"},
    {"DS'ye çıkılamayan", "Denetimli serbestlik"},
    {"Tüm dosyalar DS", "Denetimli serbestlik"},
    {"Yeni dosyanın DS", "Denetimli serbestlik"},
    {"Müebbet bihakkın", "Bihakkın"},
    {"Hükümlü firar", "Firar"},
    {"Karşılıksız çek", "Karşılıksız çek"},
    {"Çocukken", "Çocukluk mahsubu"},
    {"KS ", "Koşullu salıverme"},
}};

enum class Tur { ilam, alt, kural, genel };

// For rule-file and general lines both texts stay empty; callers go back to the raw line.
struct Satir {
    Tur tur = Tur::genel;
    std::string etiket;   // ilam and sub-lines
    std::string govde;
};

// "[label] body": a bracketed label, white space, a non-empty body.
const Desen& etiketli_desen() {
    static const Desen d(R"((?s)^\[([^\]]+)\]\s+(\S.*)$)");
    return d;
}

Satir sinifla(std::string_view ham) {
    Satir s;
    if (baslar(ham, KURAL_ONEKI)) {
        s.tur = Tur::kural;
        return s;
    }
    // The pattern is anchored at the start, so it needs the trimmed text, while the indent test
    // below needs the raw line. A line that doesn't fit the pattern keeps the default kind, genel.
    const std::string kirpik = kirp(ham);
    if (auto e = etiketli_desen().tam(std::string_view(kirpik))) {
        s.tur = baslar(ham, ALT_GIRINTI) ? Tur::alt : Tur::ilam;
        s.etiket = e->metin(1);
        s.govde = kirp(e->grup(2));
    }
    return s;
}

// Splits at every occurrence of `ayrac`.
std::vector<std::string> ayir(std::string_view s, std::string_view ayrac) {
    // The result has at least one element, even for empty input, and ilam_oku relies on that when
    // it calls front(). The separator must not be empty, or the search would stop advancing.
    std::vector<std::string> r;
    std::size_t bas = 0;
    while (true) {
        const std::size_t p = s.find(ayrac, bas);
        if (p == std::string_view::npos) {
            r.emplace_back(s.substr(bas));
            return r;
        }
        r.emplace_back(s.substr(bas, p - bas));
        bas = p + ayrac.size();
    }
}


// "3. ilam (TCK 142/1)" → "3."; any other label stays whole.
const Desen& ilam_no_deseni() {
    static const Desen d(R"((?s)^(\d+\.) ilam)");
    return d;
}

std::string kisa_etiket(const std::string& etiket) {
    if (auto e = ilam_no_deseni().ara(std::string_view(etiket))) return e->metin(1);
    return etiket;
}

// The label cut before " ilam" (the summary's grouping).
std::string ilam_oncesi(std::string_view etiket) {
    // Cuts at the first " ilam" whatever stands before it, where kisa_etiket asks for a number and
    // a full stop.
    const std::size_t p = etiket.find(" ilam");
    return std::string(p == std::string_view::npos ? etiket : etiket.substr(0, p));
}

// The final rate of an ilam line: the text after the last arrow, or "?".
std::string son_oran(std::string_view satir) {
    constexpr std::string_view OK = "→";
    const std::size_t p = satir.rfind(OK);
    if (p == std::string_view::npos) return "?";
    // The arrow takes several bytes in UTF-8, so its size is skipped rather than one character:
    // "oran: A → 1/2 → 2/3" gives "2/3".
    return kirp(satir.substr(p + OK.size()));
}

// Known forms are tested first, and only an unrecognised first part becomes the article;
// unrecognised later parts become notes. A line that starts with a known form therefore leaves
// madde empty.
void ilam_oku(GerekceIlam& g, const std::string& govde) {
    const auto parcalar = ayir(govde, PARCA_AYRACI);
    for (std::size_t i = 0; i < parcalar.size(); ++i) {
        const std::string p = kirp(parcalar[i]);
        // The length is in bytes: "ç" takes two, so "suç " is five long.
        if (baslar(p, "suç ") && p.size() > 5) {
            g.suc_tarihi = kirp(std::string_view(p).substr(5));
        } else if (p == YAS_YETISKIN) {
            g.yas = "Yetişkin";
        } else if (p == YAS_COCUK) {
            g.yas = "Çocuk";
        } else if (baslar(p, "oran: ") && p.size() > 6) {
            std::vector<std::string> zincir;
            // "oran: A → 1/2 → 2/3" gives suc_turu "A" and oran "1/2 → 2/3". Without an arrow the
            // single piece fills both fields.
            for (auto& z : ayir(std::string_view(p).substr(6), "→")) zincir.push_back(kirp(z));
            g.suc_turu = zincir.front();
            if (zincir.size() == 1)
                g.oran = zincir.front();
            else
                g.oran = birlestir(std::vector<std::string>(zincir.begin() + 1, zincir.end()), " → ");
        } else if (i == 0) {
            g.madde = p;
        } else {
            g.notlar.push_back(p);
        }
    }
}

// "DS {d} yıl, açık {a}" with optional " | note; note"; any other body is one note.
const Desen& alt_deseni() {
    static const Desen d(R"((?s)^DS (\S+) yıl, açık (\S+)(?:\s*\|(.*))?$)");
    return d;
}

// "DS 1 yıl, açık yok | x; y" gives ds "1 yıl", acik "yok" and the notes x and y. A body of
// another shape is kept whole as a note, so its text still reaches the table.
void alt_oku(GerekceIlam& g, const std::string& govde) {
    auto e = alt_deseni().tam(std::string_view(govde));
    if (!e) {
        g.notlar.push_back(govde);
        return;
    }
    g.ds = e->metin(1) + " yıl";
    const std::string a = e->metin(2);
    g.acik = a == "yok" ? a : a + " yıl";
    if (e->var(3))
        for (auto& n : ayir(e->grup(3), "; ")) {
            std::string k = kirp(n);
            if (!k.empty()) g.notlar.push_back(std::move(k));
        }
}

std::string yontem_metni(const Sonuc& s) {
    // A method without a display name is shown by its raw code.
    const std::string_view ad = yontem_adi(s.yontem);
    return std::string(ad.empty() ? std::string_view(s.yontem) : ad);
}

}  // namespace

std::string _kod_okunur(std::string_view metin) {
    static const Desen cift(R"(\bGM(\d+)_(\d+)\b)");
    // The underscore is a word character, so this pattern finds no word end inside "GM9_3" and
    // leaves two-part codes to the other one; "GM10" becomes "Geç. md. 10".
    static const Desen tek(R"(\bGM(\d+)\b)");
    const std::string ara =
        cift.degistir(metin, [](const Eslesme& e) { return "Geç. md. " + e.metin(1) + "/" + e.metin(2); });
    return tek.degistir(ara, [](const Eslesme& e) { return "Geç. md. " + e.metin(1); });
}

// Returns at least one pair. The tests run from the most specific shape to the loosest: the
// countdown line, the known prefixes, a short heading before a colon, and last "Not".
std::vector<std::pair<std::string, std::string>> _genel_satir(std::string_view satir) {
    const std::string s = kirp(satir);
    constexpr std::string_view DS_ONEKI = "DS: ";
    constexpr std::string_view ACIK_AYRACI = " | Açık: ";
    // "DS: 100 | Açık: 40" becomes two rows, one per countdown. Without the second part the line
    // falls through to the colon split and gets the topic "DS".
    if (baslar(s, DS_ONEKI)) {
        const std::size_t p = s.find(ACIK_AYRACI);
        if (p != std::string::npos)
            return {{"DS geri sayımı", s.substr(DS_ONEKI.size(), p - DS_ONEKI.size())},
                    {"Açık geri sayımı", s.substr(p + ACIK_AYRACI.size())}};
    }
    // Here the whole line stays as the explanation, prefix included; only the colon split below
    // removes the topic from the text.
    for (const auto& k : GENEL_KONU)
        if (baslar(s, k.onek)) return {{std::string(k.konu), s}};
    const std::size_t p = s.find(": ");
    if (p != std::string::npos) {
        // The position counts characters, not bytes.
        const std::size_t konum = kod_nokta_konumu(s, p);
        // A colon at the very start would give an empty topic, and one after more than 48
        // characters most likely sits inside a sentence, so both go whole under "Not".
        if (konum >= 1 && konum <= KONU_EN_GEC) return {{s.substr(0, p), s.substr(p + 2)}};
    }
    return {{"Not", s}};
}

std::vector<std::string> gerekce_ozeti(const Sonuc* sonuc, int en_cok_ilam, std::string_view girinti) {
    std::vector<std::string> r;
    if (!sonuc || sonuc->gerekce.empty()) return r;
    const std::string I(girinti);
    // These point into sonuc->gerekce, which must stay unchanged while the summary is built.
    std::vector<const std::string*> ilamlar, altlar, genel, kural;
    // Runs parallel to ilamlar: the same index holds the parsed form of the same line, and the
    // grouping below depends on it.
    std::vector<Satir> ilam_satirlari;
    for (const auto& g : sonuc->gerekce) {
        Satir s = sinifla(g);
        switch (s.tur) {
            case Tur::ilam:
                ilamlar.push_back(&g);
                ilam_satirlari.push_back(std::move(s));
                break;
            case Tur::alt: altlar.push_back(&g); break;
            case Tur::kural: kural.push_back(&g); break;
            case Tur::genel: genel.push_back(&g); break;
        }
    }
    // A negative limit becomes 0 before the unsigned conversion, which would otherwise turn it
    // into a huge number and list every line.
    const std::size_t sinir = en_cok_ilam < 0 ? 0 : static_cast<std::size_t>(en_cok_ilam);

    r.push_back(I + "Yöntem: " + yontem_metni(*sonuc));
    // The limit is inclusive: with 12, twelve ilam lines are listed one by one and thirteen are
    // grouped by final rate.
    if (ilamlar.size() <= sinir) {
        for (const auto* l : ilamlar) r.push_back(I + "• " + *l);
    } else {
        struct Grup {
            std::string oran;
            std::vector<std::string> etiketler;
        };
        std::vector<Grup> gruplar;
        for (std::size_t i = 0; i < ilamlar.size(); ++i) {
            const std::string oran = son_oran(*ilamlar[i]);
            // A linear search keeps the groups in the order their rates first appear in the
            // engine's lines.
            auto it = std::find_if(gruplar.begin(), gruplar.end(), [&](const Grup& g) { return g.oran == oran; });
            if (it == gruplar.end()) it = gruplar.insert(gruplar.end(), Grup{oran, {}});
            it->etiketler.push_back(ilam_oncesi(ilam_satirlari[i].etiket));
        }
        std::vector<std::string> parcalar;
        for (const auto& g : gruplar) {
            // The count is of the full group but at most eight labels are named: ten ilams at 2/3
            // read "2/3: 10 ilam (1., 2., …" up to the eighth, then an ellipsis.
            std::vector<std::string> ilk(g.etiketler.begin(),
                                         g.etiketler.begin() + std::min(g.etiketler.size(), GRUPTA_EN_COK_ETIKET));
            std::string p = g.oran + ": " + std::to_string(g.etiketler.size()) + " ilam (" + birlestir(ilk, ", ");
            if (g.etiketler.size() > GRUPTA_EN_COK_ETIKET) p += "…";
            parcalar.push_back(p + ")");
        }
        r.push_back(I + "• " + std::to_string(ilamlar.size()) + " ilam; oranlara göre: " + birlestir(parcalar, "; ") +
                    std::string(GRUP_SONU));
    }
    // Sub-lines are measured against the limit by their own number, so they can be listed while
    // the ilam lines are grouped. Past the limit they are left out of the summary; the table still
    // takes them.
    if (!altlar.empty() && altlar.size() <= sinir)
        for (const auto* l : altlar) r.push_back(I + "  " + kirp(*l));
    for (const auto* l : genel) r.push_back(I + "• " + *l);
    if (!kural.empty()) r.push_back(I + "  (" + *kural.front() + ")");
    return r;
}

std::optional<GerekceTablosu> gerekce_tablosu(const Sonuc* sonuc) {
    if (!sonuc || sonuc->gerekce.empty()) return std::nullopt;
    GerekceTablosu t;
    t.yontem = yontem_metni(*sonuc);
    // Records keep the place of their label's first appearance.
    auto kayit = [&t](const std::string& etiket) -> GerekceIlam& {
        for (auto& g : t.ilamlar)
            if (g.ilam == etiket) return g;
        GerekceIlam g;
        g.ilam = etiket;
        t.ilamlar.push_back(std::move(g));
        return t.ilamlar.back();
    };
    for (const auto& satir : sonuc->gerekce) {
        Satir s = sinifla(satir);
        switch (s.tur) {
            case Tur::ilam: ilam_oku(kayit(s.etiket), s.govde); break;
            case Tur::alt: alt_oku(kayit(s.etiket), s.govde); break;
            case Tur::kural: t.kural = satir; break;
            case Tur::genel:
                for (auto& [konu, aciklama] : _genel_satir(satir)) t.genel.push_back({std::move(konu), std::move(aciklama)});
                break;
        }
    }
    // Labels are shortened only after all lines are read, since kayit matches on the full label;
    // shortening earlier would make a later sub-line open a second record.
    for (auto& g : t.ilamlar) {
        g.ilam = kisa_etiket(g.ilam);
        for (auto& n : g.notlar) n = _kod_okunur(n);
    }
    for (auto& g : t.genel) {
        g.konu = _kod_okunur(g.konu);
        g.aciklama = _kod_okunur(g.aciklama);
    }
    return t;
}

// Every key is written even when nothing was read for it, as an empty string or an empty array, so
// readers needn't test for missing keys.
Json gerekce_tablosu_json(const GerekceTablosu& t) {
    Json ilamlar = Json::array();
    for (const auto& g : t.ilamlar) {
        Json notlar = Json::array();
        for (const auto& n : g.notlar) notlar.push_back(n);
        ilamlar.push_back(Json{{"ilam", g.ilam},     {"madde", g.madde},   {"suc_tarihi", g.suc_tarihi},
                               {"yas", g.yas},       {"suc_turu", g.suc_turu}, {"oran", g.oran},
                               {"ds", g.ds},         {"acik", g.acik},     {"notlar", std::move(notlar)}});
    }
    Json genel = Json::array();
    for (const auto& g : t.genel) genel.push_back(Json{{"konu", g.konu}, {"aciklama", g.aciklama}});
    return Json{{"yontem", t.yontem}, {"ilamlar", std::move(ilamlar)}, {"genel", std::move(genel)}, {"kural", t.kural}};
}

}  // namespace kovelti
