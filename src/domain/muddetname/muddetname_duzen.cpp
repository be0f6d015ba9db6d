// Layout repairs run before the main pass: label blocks and column-wise ilam
// tables that text extraction or OCR scattered over many lines.
#include "domain/muddetname/muddetname_ayristir.hpp"

#include "domain/muddetname/muddetname_desen.hpp"
#include "ortak/desen.hpp"
#include "ortak/metin.hpp"

#include <map>

namespace kovelti {

using namespace muddetname_ic;

// The words carry no confidence, so an ilam row rebuilt through here gets no low-confidence
// suspicion later.
Satir satir_yap(std::string_view metin) {
    Satir s;
    std::string cur;
    for (char c : metin) {
        if (bosluk_mu(c)) {
            // A moved-from string has an unspecified value, hence the clear before the next word
            // is gathered.
            if (!cur.empty()) s.kelimeler.push_back(Kelime{std::move(cur), std::nullopt}), cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) s.kelimeler.push_back(Kelime{std::move(cur), std::nullopt});
    return s;
}

std::vector<Satir> satirlara_bol(std::string_view metin) {
    std::vector<Satir> r;
    std::size_t i = 0;
    // The last piece needs no line break at its end: j then becomes the text size and i steps past
    // it, which ends the loop. Blank lines are dropped.
    while (i <= metin.size()) {
        std::size_t j = metin.find('\n', i);
        if (j == std::string_view::npos) j = metin.size();
        Satir s = satir_yap(metin.substr(i, j - i));
        if (!s.kelimeler.empty()) r.push_back(std::move(s));
        i = j + 1;
    }
    return r;
}

namespace muddetname_ic {
bool baslik_mi(std::string_view normal) {
    static const Desen BASLIK(R"(BILGILERI\s*$|^\s*MUDDETNAME|^\s*\(MAHKUMLAR|ILAM\s*NO\b|^\s*UYAP\s*BILISIM)");
    return BASLIK.bulur(normal);
}
}  // namespace muddetname_ic

std::vector<Satir> etiket_bloklarini_birlestir(const std::vector<Satir>& girdi) {
    std::vector<Satir> satirlar;
    for (const auto& s : girdi)
        if (!kirp(s.metin()).empty()) satirlar.push_back(s);
    // A label line has no digit and no colon except the one that ends it.
    static const Desen ETIKET(R"(^[^:\d]{2,60}:$)");
    static const Desen TCK(R"(\bTCK\b)");
    static const Desen ARA_IKI_NOKTA(R"(\s:\s)");
    auto etiket_mi = [&](const Satir& s) { return ETIKET.bulur(kirp(s.metin())); };
    std::vector<Satir> sonuc;
    std::size_t i = 0;
    while (i < satirlar.size()) {
        std::size_t j = i;
        while (j < satirlar.size() && etiket_mi(satirlar[j])) ++j;
        // One label alone is no block and is copied unchanged; its value may simply be missing.
        if (j - i >= 2) {
            std::size_t k = j;
            while (k < satirlar.size()) {
                std::string m = satirlar[k].metin();
                std::string n = _norm(m);
                // The values end at the next label, a section title, an article row or a line that
                // already reads "label : value".
                if (etiket_mi(satirlar[k]) || baslik_mi(n) || TCK.bulur(n) || ARA_IKI_NOKTA.bulur(m)) break;
                ++k;
            }
            if (k > j) {
                std::vector<std::string> etiketler, degerler;
                for (std::size_t a = i; a < j; ++a) {
                    std::string e = kirp(satirlar[a].metin());
                    etiketler.push_back(kirp(e.substr(0, e.size() - 1)));
                }
                for (std::size_t a = j; a < k; ++a) degerler.push_back(kirp(satirlar[a].metin()));
                // With more values than labels the surplus joins the last one: 3 labels and 5
                // values give the third label values 3, 4 and 5. With fewer, the labels left over
                // are written with an empty value.
                if (degerler.size() > etiketler.size()) {
                    std::size_t L = etiketler.size();
                    for (std::size_t a = L; a < degerler.size(); ++a) degerler[L - 1] += " " + degerler[a];
                    degerler.resize(L);
                }
                for (std::size_t a = 0; a < etiketler.size(); ++a) {
                    if (a < degerler.size()) sonuc.push_back(satir_yap(etiketler[a] + " : " + degerler[a]));
                    else sonuc.push_back(satir_yap(etiketler[a] + " :"));
                }
                i = k;
                continue;
            }
        }
        sonuc.push_back(satirlar[i]);
        ++i;
    }
    return sonuc;
}

// Sorts the lines between the ilam header and the next section into kinds and deals them out
// again, one of each per row. If anything does not fit, the input is returned unchanged.
std::vector<Satir> sutun_bloklarini_birlestir(const std::vector<Satir>& satirlar) {
    std::vector<std::string> normal;
    for (const auto& s : satirlar) normal.push_back(_norm(s.metin()));
    static const Desen ILAM_NO(R"(ILAM\s*NO)");
    std::size_t baslik = satirlar.size();
    for (std::size_t i = 0; i < normal.size(); ++i)
        if (ILAM_NO.bulur(normal[i])) { baslik = i; break; }
    if (baslik == satirlar.size()) return satirlar;
    static const Desen SON(R"(GIRIS\s*TAR|KEDEREK|SALIVER|MAHSUP|^\s*NOT\b)");
    std::size_t son = satirlar.size();
    for (std::size_t i = baslik + 1; i < normal.size(); ++i)
        if (SON.bulur(normal[i])) { son = i; break; }

    std::vector<std::size_t> blok;
    for (std::size_t i = baslik + 1; i < son; ++i)
        if (!kirp(normal[i]).empty()) blok.push_back(i);
    // The smallest table that can be rebuilt has two sentences and two execution entries.
    if (blok.size() < 4) return satirlar;

    static const Desen NO(R"(^\d{4}\s*/\s*\d+(?:\s*-\s*\d+)?$)");
    static const Desen TARIH_TAM(birlestir({"^", TARIH, "$"}));
    static const Desen INFAZ_1(R"(\(\s*\d\s*/\s*\d\s*\)$)");
    static const Desen INFAZ_1B(R"(S\s*\.?\s*K\b|MD\b)");
    static const Desen MADDE(R"(^(?:TCK\b|T\.C\.K)|^\d{3,4}\s*S\s*\.?\s*K\s*\.?\s*\d)");
    static const Desen B5275(K5275);
    static const Desen INFAZ_2(R"(\b647\b|\bKHK\b|\d\s*/\s*\d$)");
    static const Desen CEZA(R"(\b(?:YIL|AY|GUN)\b|MUEB+ET)");
    enum Sinif { YOK, NO_, TARIH_, INFAZ_, MADDE_, CEZA_ };
    std::vector<Sinif> siniflar;
    for (std::size_t i : blok) {
        // The order of the tests matters. "5275 S.K. 107/2" also has the shape of an article such
        // as "6136 S.K. 13/1", so 5275 is excluded there and caught by the next test.
        std::string t = kirp(normal[i]);
        Sinif s = YOK;
        if (NO.bulur(t)) s = NO_;
        else if (TARIH_TAM.bulur(t)) s = TARIH_;
        else if (INFAZ_1.bulur(t) && INFAZ_1B.bulur(t)) s = INFAZ_;
        else if (MADDE.bulur(t) && !B5275.bulur(t)) s = MADDE_;
        else if (B5275.bulur(t) || INFAZ_2.bulur(t)) s = INFAZ_;
        else if (CEZA.bulur(t)) s = CEZA_;
        // One line of no known kind means this is not a plain column layout, and guessing could
        // mix up rows.
        if (s == YOK) return satirlar;
        siniflar.push_back(s);
    }
    std::map<Sinif, std::vector<std::string>> gruplar;
    std::map<Sinif, std::pair<std::size_t, std::size_t>> aralik;   // first and last position in the block
    for (std::size_t i = 0; i < blok.size(); ++i) {
        gruplar[siniflar[i]].push_back(kirp(satirlar[blok[i]].metin()));
        auto it = aralik.find(siniflar[i]);
        if (it == aralik.end()) aralik[siniflar[i]] = {i, i};
        else it->second.second = i;
    }
    // A kind is unbroken when its span equals its count: 3 lines lying between positions 2 and 5
    // span 4, so another kind stands among them. The text is then not read column by column.
    bool bitisik = true;
    for (auto& [s, a] : aralik)
        if (a.second - a.first + 1 != gruplar[s].size()) bitisik = false;
    auto say = [&](Sinif s) { return gruplar.count(s) ? gruplar[s].size() : std::size_t(0); };

    std::vector<Satir> sonuc(satirlar.begin(), satirlar.begin() + long(baslik) + 1);
    auto sonu_ekle = [&]() {
        for (std::size_t i = son; i < satirlar.size(); ++i) sonuc.push_back(satirlar[i]);
        return sonuc;
    };
    // The short table has no dates or articles; sentence and execution entry are paired by
    // position.
    if (say(MADDE_) == 0 && say(TARIH_) == 0 && say(CEZA_) >= 2 && say(INFAZ_) == say(CEZA_) && bitisik) {
        for (std::size_t i = 0; i < say(CEZA_); ++i) sonuc.push_back(satir_yap(gruplar[CEZA_][i] + " " + gruplar[INFAZ_][i]));
        return sonu_ekle();
    }
    std::size_t N = say(MADDE_);
    // Pairing by position is right only if each column has the same number of entries. One lost
    // line would shift the values after it to the wrong row.
    if (N < 2 || !bitisik || say(TARIH_) != N || say(CEZA_) != N || say(INFAZ_) != N) return satirlar;
    for (std::size_t i = 0; i < N; ++i) {
        std::string s;
        // Register numbers are optional. With one per row each gets its own; otherwise the first
        // goes to the first row.
        if (say(NO_) == N) s = gruplar[NO_][i] + " ";
        else if (say(NO_) > 0 && i == 0) s = gruplar[NO_][0] + " ";
        // This is the order the row reader expects: the crime date before the article, the
        // sentence after it, then the execution part.
        s += gruplar[TARIH_][i] + " " + gruplar[MADDE_][i] + " " + gruplar[CEZA_][i] + " " + gruplar[INFAZ_][i];
        sonuc.push_back(satir_yap(s));
    }
    return sonu_ekle();
}

}  // namespace kovelti
