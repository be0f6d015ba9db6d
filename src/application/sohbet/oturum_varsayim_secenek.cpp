// The paragraph options of an article whose rate depends on its paragraph, the answer
// that lists them, and the two conversation handlers of the hypothetical questions.
#include <algorithm>

#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_varsayim.hpp"
#include "application/sohbet/oturum_varsayim_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace m = varsayim_metin;

namespace {

// A missing member and one that is not a string both read as empty, so a numeric 86 gives "" and
// not "86".
std::string str(const Json& j, const char* ad) {
    auto it = j.find(ad);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Sort key that puts paragraph 10 after 2, which a text comparison would not. Empty or non-numeric
// text gets 99 and so follows the two-digit numbers below it; the limit of three digits also keeps
// std::stoi in range.
int fikra_sirasi(const std::string& f) {
    if (f.empty() || f.size() > 3 || !std::all_of(f.begin(), f.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 99;
    return std::stoi(f);
}

// One rule set key taken apart; bent is empty when the key stops at the paragraph.
struct Aday {
    std::string fikra, bent, tur;
};

std::vector<Aday> adaylar(const KuralSeti& k, const Json& h) {
    const std::string madde = str(h, "madde"), fikra = str(h, "fikra");
    std::vector<Aday> r;
    for (const auto& [anahtar, tur] : k.madde_esleme) {
        // A key holds article, paragraph and optionally sub-paragraph. Keys with the article alone
        // offer no choice and are skipped; a paragraph already given in the question narrows the
        // result to that one.
        if (anahtar.size() < 2 || anahtar[0] != madde || (!fikra.empty() && anahtar[1] != fikra)) continue;
        r.push_back({anahtar[1], anahtar.size() > 2 ? anahtar[2] : std::string(), tur});
    }
    std::stable_sort(r.begin(), r.end(), [](const Aday& a, const Aday& b) {
        const int fa = fikra_sirasi(a.fikra), fb = fikra_sirasi(b.fikra);
        if (fa != fb) return fa < fb;
        return a.bent < b.bent;   // no sub-paragraph (empty) first
    });
    return r;
}

// The label of one group: its paragraphs in order, each with its sub-paragraphs.
std::string etiket(const std::string& madde, const std::vector<const Aday*>& grup) {
    std::vector<std::string> parca;
    // The loop has no step of its own: the inner loop moves i past all entries of one paragraph,
    // and at least past the first, so it ends. This needs the sorted order from adaylar(), or a
    // paragraph would appear twice in the label.
    for (std::size_t i = 0; i < grup.size();) {
        const std::string& f = grup[i]->fikra;
        std::vector<std::string> bentler;
        for (; i < grup.size() && grup[i]->fikra == f; ++i)
            if (!grup[i]->bent.empty()) bentler.push_back(grup[i]->bent);
        // Candidates 2, 3-a and 3-b of article 86 become "86/2" and "86/3-a,b", joined below as
        // "86/2 ve 86/3-a,b".
        parca.push_back(madde + "/" + f + (bentler.empty() ? std::string() : "-" + birlestir(bentler, ",")));
    }
    return birlestir(parca, " ve ");
}

// A type the rule set does not know is shown by its code.
std::string tur_adi(const KuralSeti& k, const std::string& kod) {
    const SucTuru* t = k.suc_turu(kod);
    return t ? t->ad : kod;
}

// The single answer of an option without its head line and its closing notes, indented.
std::string secenek_govdesi(const std::string& tek) {
    std::vector<std::string> satirlar = bol(tek, '\n');
    std::vector<std::string> r;
    for (std::size_t i = 1; i < satirlar.size(); ++i) {
        const std::string& s = satirlar[i];
        if (baslar(s, "DS ve açık süreleri") || baslar(s, "Ceza:")) continue;
        r.push_back(s.empty() ? s : "  " + s);
    }
    return birlestir(r, "\n");
}

// Tells a missing paragraph from other missing information by the capitalised words in the
// message. Whoever rewords those messages must keep FIKRA or BENT in them, or varsayim_cevapla()
// stops offering the options.
bool fikra_eksigi(const EksikBilgi& e) {
    const std::string_view s = e.what();
    return s.find("FIKRA") != std::string_view::npos || s.find("BENT") != std::string_view::npos;
}

}  // namespace

// Puts paragraphs with the same crime type into one option, so the user sees one entry per type,
// in the order the sorted candidates first name it. A law other than TCK yields no options; an
// unnamed law is treated as TCK.
std::vector<FikraSecenegi> fikra_secenekleri(const KuralSeti& k, const Json& h) {
    const std::string kanun = str(h, "kanun");
    if (!kanun.empty() && kanun != "TCK") return {};
    const std::vector<Aday> a = adaylar(k, h);
    std::vector<std::string> turler;
    for (const auto& x : a)
        if (std::find(turler.begin(), turler.end(), x.tur) == turler.end()) turler.push_back(x.tur);
    std::vector<FikraSecenegi> r;
    for (const auto& tur : turler) {
        std::vector<const Aday*> grup;
        for (const auto& x : a)
            if (x.tur == tur) grup.push_back(&x);
        // The first candidate stands for its whole group: its paragraph and sub-paragraph are the
        // ones varsayim_cevapla() calculates with.
        const Aday& ilk = *grup.front();
        r.push_back({etiket(str(h, "madde"), grup), ilk.fikra,
                     ilk.bent.empty() ? std::nullopt : std::optional<std::string>(ilk.bent), tur});
    }
    return r;
}

// Tries the question as asked and falls back to the list only when the paragraph is what is
// missing. Each option is then calculated on its own copy of the map.
std::string varsayim_cevapla(const Json& h, const KuralSeti& k, const Tarih& bugun) {
    try {
        return _varsayim_tek(h, k, bugun);
    } catch (const EksikBilgi& e) {
        if (!fikra_eksigi(e)) throw;
    }
    const auto secenekler = fikra_secenekleri(k, h);
    if (secenekler.empty()) throw EksikBilgi(bicimle(m::FIKRA_GEREKLI, {str(h, "madde")}));
    std::string s = bicimle(m::SECENEK_BASI, {str(h, "madde")});
    for (const auto& sec : secenekler) {
        Json tek = h;
        tek["fikra"] = sec.fikra;
        // A sub-paragraph from the question must not leak into an option that has none, so it is
        // removed from the copy.
        if (sec.bent) tek["bent"] = *sec.bent;
        else tek.erase("bent");
        s += "\n" + bicimle(m::SECENEK_SATIRI, {sec.etiket, tur_adi(k, sec.tur)});
        s += "\n" + secenek_govdesi(_varsayim_tek(tek, k, bugun));
    }
    return s + "\n" + std::string(m::SECENEK_SONU);
}

namespace {

std::string cevap(Oturum& o, const Json& h) {
    try {
        return varsayim_cevapla(h, o.kurallar(), o.bugun());
    } catch (const EksikBilgi&) {
        // Passed on so that _k_varsayim_fikra() can answer with the valid options; the other
        // DegerHatasi messages become the reply itself.
        throw;
    } catch (const DegerHatasi& e) {
        return bicimle(m::EKSIK, {e.what()});
    }
}

}  // namespace

std::string _k_varsayim(Oturum& o, const Komut& k) {
    const Json h = k.ekstra.is_object() ? k.ekstra : Json::object();
    if (str(h, "madde").empty()) return std::string(m::HANGI_SUC);
    // Checked before the question is stored, so a rejected length or date leaves the previous
    // question available for a follow-up.
    if (auto hata = varsayim_sure_hatasi(h, k.ham)) return *hata;
    // Stored as text before calculating, so a later paragraph choice finds it even when cevap()
    // throws.
    o.son_varsayim = h.dump();
    std::string s = cevap(o, h);
    if (s.find(m::SECENEK_ISARETI) != std::string::npos) o.bekleyen = "varsayim_fikra";
    return s;
}

// Answers a follow-up such as "fıkra 1" by putting the chosen paragraph into the stored question
// and calculating again.
std::string _k_varsayim_fikra(Oturum& o, const Komut& k) {
    if (!o.son_varsayim) return std::string(m::HANGI_SUC);
    // Parsing with exceptions off gives a discarded value for bad text, which the object test
    // below turns into the question for the crime.
    Json h = Json::parse(*o.son_varsayim, nullptr, false);
    if (!h.is_object()) return std::string(m::HANGI_SUC);
    if (k.deger && !k.deger->empty()) h["fikra"] = *k.deger;
    // The old sub-paragraph goes in either case: after "3-a", a plain "fıkra 1" must not be
    // calculated as 1-a.
    if (k.ekstra.is_object() && k.ekstra.contains("bent") && k.ekstra["bent"].is_string()) h["bent"] = k.ekstra["bent"];
    else h.erase("bent");
    o.son_varsayim = h.dump();
    o.bekleyen.reset();
    try {
        std::string s = cevap(o, h);
        if (s.find(m::SECENEK_ISARETI) != std::string::npos) o.bekleyen = "varsayim_fikra";
        return s;
    } catch (const EksikBilgi& e) {
        Json genel = h;
        // adaylar() filters by paragraph, so with the rejected one left in the map the list of
        // valid options could come out empty.
        genel.erase("fikra");
        genel.erase("bent");
        std::vector<std::string> etiketler;
        for (const auto& s : fikra_secenekleri(o.kurallar(), genel)) etiketler.push_back(s.etiket);
        return bicimle(m::GECERLI_SECENEKLER, {e.what(), birlestir(etiketler, ", ")});
    }
}

}  // namespace kovelti
