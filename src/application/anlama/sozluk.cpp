// Building the corrector vocabulary from the knowledge files, in nine steps.
#include "application/anlama/sozluk.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "application/anlama/duzeltici.hpp"
#include "application/anlama/normalize.hpp"
#include "application/anlama/normalize_kelime.hpp"
#include "ortak/metin.hpp"

namespace kovelti {
namespace {

using Ciftler = std::vector<std::pair<std::string, std::string>>;

// Misspellings the ilam query repairs itself (its whole-word table and the wrong
// beginnings of its stem table): they must never count as correct words.
constexpr std::string_view ILAM_SORGU_YANLISLARI[] = {
    "sc", "scu", "sux", "hangsi", "hangiis", "hagisi", "olanlr", "olnlar", "olnalr", "agr", "agri", "aqir",
    "yksek", "yuksk", "esk", "eksi", "ksa", "kisaa", "enn", "yeniis", "kc", "kac", "tne", "var mi", "mukerir",
    "ilamm", "ilma", "ialm", "ilm", "ilan", "ila", "iam", "ceaz", "czea", "cesa", "cza", "cez", "cea",
    "suuc", "sçu", "hagni", "hnagi", "hngi", "hang", "hng"};

// Words of four letters or more here also become correction targets in step 5; shorter ones such
// as "ile" or "dun" are at most known.
constexpr std::string_view GENEL[] = {
    "degil", "degildir", "karsi", "karsisinda", "gorevin", "gorevi", "nasilsin", "nasil", "nasilsiniz",
    "tesekkur", "tesekkurler", "sagol", "senin", "benim", "bunun", "sunun", "onun", "bana", "sana", "bize",
    "size", "neden", "niye", "nicin", "kimin", "kimse", "herkes", "hepsi", "tamam", "evet", "hayir", "olur",
    "olmaz", "oldu", "olacak", "olmus", "olsun", "olarak", "gibi", "kadar", "daha", "sonra", "once", "simdi",
    "bugun", "yarin", "dun", "zaman", "gelsin", "kolay", "gore", "icin", "ile", "veya", "yada", "ama", "fakat",
    "ancak", "sadece", "bile", "cunku", "eger", "acaba", "lutfen", "hemen", "kisaca", "soyle", "soyler",
    "misin", "bakar", "yazar", "yaz", "yazin", "goster", "anlat", "acikla", "bilgi", "yardim", "gerekli",
    "gerekir", "lazim", "istiyorum", "isterim", "bilmiyorum", "biliyorum", "olmali", "olmalidir", "yapildi",
    "yapilmis", "yapilir", "yapmak", "etmek", "edilir", "edilmis", "edildi", "verildi", "verilmis", "alindi",
    "alinmis", "kendi", "kendisi", "baska", "diger", "hangi", "hangisi", "hangileri", "nerede", "nereye",
    "nereden", "kac", "tane", "birinci", "ikinci", "ucuncu", "sayisi"};

// Empty pieces are dropped, so doubled, leading or trailing spaces do not put an empty word into
// the vocabulary.
std::vector<std::string> bosluga_gore(std::string_view s) {
    std::vector<std::string> r;
    for (auto& p : bol(s, ' '))
        if (!p.empty()) r.push_back(p);
    return r;
}

// Object of string → string pairs, folded, longest phrase first (stable).
Ciftler katlanmis_ciftler(const Json& nesne) {
    Ciftler r;
    if (!nesne.is_object()) return r;
    for (auto it = nesne.begin(); it != nesne.end(); ++it) {
        if (!it.value().is_string()) continue;
        std::string ifade = kirp(katla(it.key()));
        // An empty phrase must not get in: as a crime name it would be found at offset 0 of any
        // text and win the exact pass of suc_adi_bul.
        if (ifade.empty()) continue;
        r.emplace_back(std::move(ifade), katla(it.value().get<std::string>()));
    }
    // Longest first lets a long phrase be tried before a shorter one contained in it; the
    // crime-name search returns its first hit and relies on this. Phrases of equal length keep the
    // order in which the object was walked.
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
        return karakter_say(a.first) > karakter_say(b.first);
    });
    return r;
}

// Steps 1–4: synonyms, crime names and every word the files name.
void bilinenleri_topla(const BilgiDosyalari& d, Sozluk& s) {
    const Json& es = d.es_anlamlilar;
    if (es.is_object()) {
        s.es_anlamlilar = katlanmis_ciftler(es.value("es_anlamlilar", Json::object()));
        s.suc_adlari = katlanmis_ciftler(es.value("suc_adlari", Json::object()));
        for (const Json& k : es.value("yazim_sozlugu", Json::array()))
            if (k.is_string())
                for (auto& w : bosluga_gore(katla(k.get<std::string>()))) s.bilinen.insert(w);
    }
    // Spelling correction runs before the synonym list, so the words of a phrase must be known or
    // they could be altered before the phrase is looked up. The words of the canonical side are
    // added for the same vocabulary.
    for (const auto& [ifade, karsilik] : s.es_anlamlilar) {
        for (auto& w : bosluga_gore(ifade)) s.bilinen.insert(w);
        for (auto& w : bosluga_gore(karsilik)) s.bilinen.insert(w);
    }
    for (const auto& [ad, _] : s.suc_adlari)
        for (auto& w : bosluga_gore(ad)) s.bilinen.insert(w);
    if (d.soru_katalogu.is_object())
        for (auto it = d.soru_katalogu.begin(); it != d.soru_katalogu.end(); ++it) {
            // Keys starting with "_" and values that are not arrays are passed over, so they add
            // no words.
            if (baslar(it.key(), "_") || !it.value().is_array()) continue;
            for (const Json& ornek : it.value()) {
                if (!ornek.is_string()) continue;
                const std::string katli = katla(ornek.get<std::string>());   // the views below point into it
                // Examples are taken apart into letter runs, not at spaces, so punctuation and
                // digits next to a word do not end up in it.
                for (auto w : harf_dizileri(katli)) s.bilinen.emplace(w);
            }
        }
    for (auto w : GENEL) s.bilinen.emplace(w);
}

// Targets of seven letters or more are indexed with a deletion depth of two, shorter ones with
// one: "gorevin" gets two, "gorevi" one. Several targets can share a variant, and its list keeps
// the order of hedefler, which is why the caller sorts first.
void silme_dizini_kur(const std::vector<std::string>& hedefler, Sozluk& s) {
    for (const std::string& h : hedefler) {
        s.en_uzun_hedef = std::max(s.en_uzun_hedef, h.size());
        for (std::string& v : silme_varyantlari(h, h.size() >= 7 ? 2 : 1)) s.silme_dizini[v].push_back(h);
    }
}

}  // namespace

// The list is made on the first call and its views point into the constant table, so the returned
// reference and the views stay valid for the rest of the program.
const std::vector<std::string_view>& ilam_sorgu_yanlislari() {
    static const std::vector<std::string_view> liste(std::begin(ILAM_SORGU_YANLISLARI),
                                                      std::end(ILAM_SORGU_YANLISLARI));
    return liste;
}

const std::vector<std::string_view>& genel_kelimeler() {
    static const std::vector<std::string_view> liste(std::begin(GENEL), std::end(GENEL));
    return liste;
}

Sozluk sozluk_kur(const BilgiDosyalari& dosyalar, const std::vector<std::string>& korunan) {
    Sozluk s;
    bilinenleri_topla(dosyalar, s);                                   // steps 1–4
    std::vector<std::string> hedefler;                                // step 5
    // Targets are copied out before steps 6 and the protected words add to the known set. Words
    // arriving later are therefore known but not offered as corrections, unless steps 1–4 had
    // already supplied them.
    for (const auto& w : s.bilinen)
        if (w.size() >= 4) hedefler.push_back(w);
    if (dosyalar.kaynak_kelimeleri.is_array())                        // step 6
        for (const Json& k : dosyalar.kaynak_kelimeleri)
            if (k.is_string()) s.bilinen.insert(katla(k.get<std::string>()));
    // Protected words go in exactly as given, without folding, so the caller has to pass them in
    // folded form to match folded text.
    for (const auto& w : korunan) s.bilinen.insert(w);
    // Erasing comes after the last insertion, so a misspelling that also occurs in a knowledge
    // file, a source word or the protected list cannot remain known.
    for (auto y : ILAM_SORGU_YANLISLARI) s.bilinen.erase(std::string(y));  // step 7
    // The targets are a separate copy made in step 5, so erasing from the known set does not reach
    // them and they need the same filter.
    std::erase_if(hedefler, [](const std::string& h) {
        return std::find(std::begin(ILAM_SORGU_YANLISLARI), std::end(ILAM_SORGU_YANLISLARI), h) !=
               std::end(ILAM_SORGU_YANLISLARI);
    });
    // Counted in characters, not bytes. It has to precede the sorted and by-length copies below,
    // which are taken from the set as it stands and are not filtered again.
    std::erase_if(s.bilinen, [](const std::string& w) { return karakter_say(w) < 3; });  // step 8
    std::sort(hedefler.begin(), hedefler.end());  // a fixed order: results never depend on hashing
    silme_dizini_kur(hedefler, s);                                    // step 9
    s.bilinen_sirali.assign(s.bilinen.begin(), s.bilinen.end());
    std::sort(s.bilinen_sirali.begin(), s.bilinen_sirali.end());
    for (const std::string& w : s.bilinen_sirali) {
        const std::size_t n = karakter_say(w);
        // The index is the length itself: a first word of five letters grows the list to six
        // buckets, 0 to 5. Buckets 0 to 2 stay empty after step 8, and each bucket is in sorted
        // order because the words arrive sorted.
        if (s.bilinen_boylara_gore.size() <= n) s.bilinen_boylara_gore.resize(n + 1);
        s.bilinen_boylara_gore[n].push_back(w);
    }
    return s;
}

}  // namespace kovelti
