/*
 * Carries one conversation about a loaded document, from raw message to reply. The constructor
 * loads the institution's settings as starting choices. A message then passes mesaj, which
 * resolves numbered suggestions and comparison questions, and _mesaj_ic, which deals with
 * continuing, cancelling, old-type documents and note searches; what remains is recognised as a
 * command and handed by komut_isle to its handler. The steps share the loaded document bs and the
 * open question bekleyen, and an early step that answers keeps the message from the later ones.
 */
#include "application/karsilastirma/karsilastirma.hpp"
#include "application/sohbet/oturum.hpp"

#include "application/anlama/katalog.hpp"
#include "application/anlama/kural.hpp"
#include "application/belge/not_denetimi.hpp"
#include "application/kurum/kurum_ayarlari.hpp"

#include "application/sohbet/sohbet_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "ortak/desen.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

Oturum::Oturum(OturumParcalari p)
    : k(std::move(p.kurallar)), tablo_goster(p.tablo_goster), llm(p.llm), akis(std::move(p.akis)),
      kutuphane(std::move(p.kutuphane)), bilgi_koku(std::move(p.bilgi_koku)), saat_(std::move(p.saat)),
      kurum_dosyasi_(std::move(p.kurum_ayarlari)) {
    // Checked before anything uses k, since the greeting dereferences it without a test.
    // ayarlari_yenile then reads kurum_dosyasi_, which the initialiser list has already filled.
    if (!k) throw DegerHatasi("Oturum kural seti olmadan kurulamaz.");
    ayarlari_yenile();
}

// The kovelti:: prefix is needed: a plain bugun() would find this member and call itself without
// end.
Tarih Oturum::bugun() const { return saat_ ? saat_() : kovelti::bugun(); }

// Returns nothing and sets hata for two separate causes, an unreadable date and one outside
// 01.01.1900 to today, both ends included. On success hata is left as it was.
std::optional<Tarih> Oturum::_tarih_oku(std::string_view metin, std::string_view bicim_hatasi, std::string& hata) const {
    static const Tarih EN_ERKEN{std::chrono::year{1900}, std::chrono::January, std::chrono::day{1}};
    auto t = tarih_oku(kirp(metin));
    if (!t) {
        hata = std::string(bicim_hatasi);
        return std::nullopt;
    }
    const Tarih simdi = bugun();
    if (*t < EN_ERKEN || *t > simdi) {
        hata = bicimle(TARIH_ARALIGI, {tr(simdi)});
        return std::nullopt;
    }
    return t;
}

namespace {

std::string guncellik_metni(const KuralSeti& k, const Tarih& bugun) {
    auto [tarih, gun] = guncellik(k, bugun);
    if (gun > GUNCELLIK_SINIRI) return bicimle(GUNCELLIK_ESKI, {tr(tarih), sayi(gun)});
    return bicimle(GUNCELLIK_TAZE, {tr(tarih)});
}

// A value not among the setting's options (a hand-edited file) counts as not fixed,
// so the question is asked instead of an engine failure later.
bool gecerli_ayar(std::string_view anahtar, std::string_view deger) {
    const KurumAyari* ayar = kurum_ayari(anahtar);
    if (!ayar || deger.empty()) return false;
    for (std::size_t i = 0; i < ayar->secenek_sayisi; ++i)
        if (ayar->secenekler[i].deger == deger) return true;
    return false;
}

}  // namespace

std::optional<std::string> kurum_ayari_degeri(const Json& ayarlar, std::string_view anahtar) {
    if (!ayarlar.is_object()) return std::nullopt;
    auto it = ayarlar.find(anahtar);
    // is_string comes before get, which would throw on a number. So {"yontem": "tefrik"} gives
    // "tefrik", while {"yontem": 3} or an unlisted word gives nothing.
    if (it == ayarlar.end() || !it->is_string() || !gecerli_ayar(anahtar, it->get<std::string>())) return std::nullopt;
    return it->get<std::string>();
}

std::string Oturum::karsilama() const {
    // The legislation library is not part of the program yet: always empty.
    std::string s(KARSILAMA_1);
    for (const std::string& satir : {bicimle(KARSILAMA_SURUM, {k->surum, llm ? MODEL_ACIK : MODEL_KAPALI}),
                                     std::string(KUTUPHANE_BOS), guncellik_metni(*k, bugun()), std::string(KARSILAMA_SON)}) {
        s += '\n';
        s += satir;
    }
    return s;
}

void Oturum::ayarlari_yenile(const std::optional<Json>& ayarlar) {
    // Settings passed in serve this call only; kurum_dosyasi_ is not replaced, so a later call
    // without an argument goes back to it.
    Json a = ayarlar ? *ayarlar : kurum_dosyasi_;
    if (!a.is_object()) a = Json::object();
    kurum = a;
    acik_sayim = kurum_ayari_degeri(a, "acik_sayim");
    gm_sayim = kurum_ayari_degeri(a, "gm10_kapali_sayim");
    onda_sayim = kurum_ayari_degeri(a, "onda_bir_yuvarlama");
    // With a document open, a method or countdown already chosen is kept; the three counting
    // choices above are overwritten each time, even with nothing. The result is dropped because it
    // may rest on the old choices.
    if (!bs || !yontem) yontem = kurum_ayari_degeri(a, "yontem");
    if (!bs || !geri_sayim) geri_sayim = kurum_ayari_degeri(a, "geri_sayim");
    sonuc.reset();
}

// ---- the message path ----

namespace {

const Desen& devam_deseni() {
    static const Desen d(R"(^devam\W*$)", true);
    return d;
}
const Desen& iptal_deseni() {
    static const Desen d(R"(^(iptal|vazgeç|vazgec|boşver|bosver)\W*$)", true);
    return d;
}
const Desen& dosya_deseni() {
    static const Desen d(R"(\S+\.(udf|pdf|docx|txt|png|jpg|jpeg|tif|tiff)\b)", true);
    return d;
}

// Accepts one digit from 1 to 3 with blanks around it: " 2 " gives '2', "12" and "4" are refused.
bool tek_rakam(std::string_view m, char& rakam) {
    std::string t = kirp(m);
    if (t.size() != 1 || t[0] < '1' || t[0] > '3') return false;
    rakam = t[0];
    return true;
}

}  // namespace

std::string Oturum::mesaj(std::string_view metin) {
    std::string m(metin);
    std::vector<std::string> oneriler;
    // The swap empties the member, so suggestions last for one message. A later "2" can't pick
    // from an old list.
    oneriler.swap(_banka_oneri);
    char rakam = 0;
    // While a question is open the digit is left as its answer. Otherwise "2" becomes index 1, and
    // the suggestion's text replaces the message if the list is that long.
    if (!oneriler.empty() && !bekleyen && tek_rakam(m, rakam)) {
        std::size_t i = static_cast<std::size_t>(rakam - '1');
        if (i < oneriler.size()) m = oneriler[i];
    }
    if (onceki && bs && karsilastirma::soru_mu(m))
        if (auto simdiki = _anlik())
            if (auto cevap = karsilastirma::soru_cevap(m, karsilastir(*onceki, *simdiki)); cevap && !cevap->empty())
                return *cevap;
    return _mesaj_ic(m);
}

std::string Oturum::_eski_tip_cevabi(std::string_view metin) const {
    std::vector<std::string> bulgular;
    // Starts at 1, so the first finding is not repeated in the answer. bs is used untested; the
    // caller must have checked it.
    for (std::size_t i = 1; i < bs->bulgular.size(); ++i) bulgular.push_back(bs->bulgular[i].mesaj);
    std::string kucuk = kucuk_tr(metin);
    static const Desen sart(R"(şart|sart|koşul|kosul|\bks\b)");
    static const Desen bihak(R"(bihak|hak eder|hakeder|tahliye)");
    auto iceren = [&](std::initializer_list<std::string_view> sozler) {
        std::vector<std::string> secilen;
        for (const auto& b : bulgular)
            for (auto soz : sozler)
                if (b.find(soz) != std::string::npos) { secilen.push_back(b); break; }
        return birlestir(secilen, "\n");
    };
    // Tested before the full-term words, so a sentence with both kinds gets the conditional
    // release answer.
    if (sart.bulur(kucuk)) return iceren({"Şartla", "ESKİ", "Başlangıç", "yatar"});
    if (bihak.bulur(kucuk)) return iceren({"Bihakkın", "ESKİ", "Başlangıç"});
    std::string s(ESKI_TIP_OZET);
    s += '\n';
    s += birlestir(bulgular, "\n");
    return s;
}

std::string Oturum::_mesaj_ic(std::string_view metin) {
    std::string m = kirp(metin);
    if (m.empty()) return {};
    if (devam_deseni().bulur(m)) {
        zorla = true;
        return _sonraki_adim();
    }
    if (bekleyen && iptal_deseni().bulur(m)) {
        bekleyen.reset();
        disiplin_taslak.reset();
        std::string s(VAZGECILDI);
        if (bs) s += "\n\n" + _sonraki_adim();
        return s;
    }
    // A message that names a file is let through, so that an old-type document does not block the
    // command path for another one.
    if (bs && bs->eski_tip && !dosya_deseni().bulur(m)) return _eski_tip_cevabi(m);
    if (auto c = _not_aramasi(m)) return *c;
    return komut_isle(_tani(m));
}

// A sentence no recogniser reads may be about the document's notes.
std::optional<std::string> Oturum::_not_aramasi(std::string_view metin) const {
    if (!bs || bs->md.belge_notlari.empty() || bekleyen) return std::nullopt;
    // Notes are searched only if both recognisers fail; otherwise a real command sharing words
    // with a note would be answered with that note.
    if (kuralla_anla(metin, std::nullopt, true) || katalogla_anla(metin, KATALOG_ESIGI_BELGE)) return std::nullopt;
    const auto bulunan = not_ara(bs->md, metin, 4, 2);
    if (bulunan.empty()) return std::nullopt;
    std::string s(NOT_BOLUMU);
    for (const auto& c : bulunan) s += "\n  • " + c;
    return s;
}

std::string Oturum::komut_isle(Komut komut) {
    // The open question is given up when the command does not answer it. Marking the files as
    // asked records that the question has been put.
    if (bekleyen && baslar(*bekleyen, "tekerrur_esas:") &&
        !(komut.niyet == "duzelt" && komut.duzeltme_alani && baslar(*komut.duzeltme_alani, "tekerrur_esas"))) {
        if (bs)
            for (auto& d : bs->md.dosyalar) d.tekerrur_esas_soruldu = true;
        bekleyen.reset();
        static const std::set<std::string> yeniden = {"onay", "red", "yontem_sec", "geri_sayim_sec", "anlasilmadi"};
        // These intents can depend on which question is open. The next step runs first, its reply
        // discarded, and the same raw text is then recognised against the new state.
        if (yeniden.count(komut.niyet)) {
            (void)_sonraki_adim();
            komut = _tani(komut.ham);
        }
    }
    Isleyici isle = isleyici_bul(komut.niyet);
    if (!isle) return std::string(ISLEYICI_YOK);
    // Only EksikBilgi becomes a reply; other exceptions go on to the caller.
    try {
        return isle(*this, komut);
    } catch (const EksikBilgi& e) {
        return bicimle(EKSIK_BILGI, {e.what()});
    }
}

}  // namespace kovelti
