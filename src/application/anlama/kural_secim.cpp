// Tables and texts, the small choices of the counting questions, discipline and
// violation answers, documents by path, methods, countdown, yes and no, sex,
// small talk, and the repair of mistyped row references.
#include "application/anlama/alt_tanima.hpp"
#include "application/anlama/alt_tanima_ic.hpp"
#include "application/anlama/kural.hpp"
#include "application/anlama/kural_ic.hpp"
#include "application/anlama/kural_kalip.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace {

// Handles the middle stretch of the grammar: short answers to pending choices, keyword choices,
// discipline and violation reports, file paths, yes and no, and small talk. secim_kurallari gives
// the order, and a rule that returns nothing passes the message on. Many rules test the pending
// key first, so a bare digit gets its meaning from the question that is open. k44_satir_onarimi is
// different in kind: it rewrites b.metin in the shared context for the rules that come after it.
enum class S : std::size_t {
    oran_tablosu, mevzuat_metin, fikra_bekleyen, fikra, secim_rakami, onda, onda_asagi, gm, gm_son_giris,
    gm_onceki, acik_sayim, acik_kurum, acik_kapali, acik_tum, yg_giris, ihlal_olumsuz, ihlal_kelimeleri,
    ihlal_artik, sayi, disiplin_vazgec, sira_cevabi, dosya_tirnakli, dosya_yalin, yontem_no, onay, red,
    cinsiyet, cinsiyet_haric, kadin, disiplin_basi, basla, karsilastir, tefrik, toplam, artik_yil, oran_grubu,
    lehe, soru_sonu, gun365, takvim, geri_sayim_yalin, ilam_yazimi, satir_yazimi, SAYI
};

constexpr std::array<Kalip<S>, static_cast<std::size_t>(S::SAYI)> KALIPLAR{{
    {S::oran_tablosu, R"((?:oran|oranlar) tablo|tablo\w* oran|(?:tum|butun|her) suc\w* (?:infaz )?oran|oran analiz)"},
    {S::mevzuat_metin, R"(\W*(?:tam (?:metni|metnini)(?: (?:goster|ver|yaz))?|tam metnin (?:goster|ver|yaz)|)"
                       R"((?:madde|maddenin) (?:tam )?(?:metni|metnini)(?: goster)?|(?:metni|metnini) goster)\W*)"},
    {S::fikra_bekleyen, R"(\s*(?:(?:fikra|fikrasi)\s*:?\s*(\d{1,2})|(\d{1,2})\s*\.?\s*fikra\w*|(?:\d{1,3}\s*/\s*)?(\d{1,2})))"
                        R"((?:\s*[-.]?\s*(?:bent\s*)?([a-z])\b)?(?:\s*(?:bent|bendi))?\W*)"},
    {S::fikra, R"(\s*(?:(?:fikra|fikrasi)\s*:?\s*(\d{1,2})|(\d{1,2})\s*\.?\s*fikra\w*)(?:\s*[-.]?\s*([a-z])\b)?\W*)"},
    {S::secim_rakami, R"(\s*([0-9])\W*)"},
    {S::onda, R"((?:onda bir|ondabir).*(?:yukari|asagi)|(?:yukari|asagi).*(?:onda bir|ondabir))"},
    {S::onda_asagi, R"(asagi)"},
    {S::gm, R"(\bgm\b.*kapali.*sayim|gm kapali|gecici 10.*kapali)"},
    {S::gm_son_giris, R"(son giris)"},
    {S::gm_onceki, R"(onceki|dus)"},
    {S::acik_sayim, R"(acik sayim|acik icin|onceki sure)"},
    {S::acik_kurum, R"(\bkurum\b|gozalti haric|kapali ve acik|kapali \+ acik)"},
    {S::acik_kapali, R"(sadece kapali|kapali gecen|kapalida gecen|yalniz kapali|\bkapali\b)"},
    {S::acik_tum, R"(tum|hepsi|butun|gozalti dahil|acik dahil)"},
    {S::yg_giris, R"(yuksek guvenlik\w*\s*(?:kurum|kuruma|cezaevi|cezaevine)?\s*(?:giris|gonderil|nakil))"},
    {S::ihlal_olumsuz, R"(\b(?:yok|etmedi|etmemis|degil|yapmadi|olmadi|olmamis)\b)"},
    // While the violation question is pending, row numbers in any form answer it.
    {S::ihlal_kelimeleri, R"(\b(?:satir|ilam|dosya)\w*|\bihlal\w*|\b(?:ve|ile|de|da|sadece|nolu|numarali)\b|)"
                          R"(\bvar\w*|\bet(?:ti|mis)\w*|\byap(?:ti|mis)\w*|\bol(?:du|mus)\w*)"},
    {S::ihlal_artik, R"([^\d\s,.;:!?()'’\-])"},
    {S::sayi, R"(\d+)"},
    {S::disiplin_vazgec, R"(^(?:iptal|vazgec|bosver))"},
    {S::sira_cevabi, R"(\s*(\d{1,2})\W*)"},
    {S::dosya_tirnakli, R"re((?i)"([^"]*\.(?:pdf|udf|png|jpg|jpeg|tif|tiff|bmp|txt|docx))")re"},
    {S::dosya_yalin, R"((?i)(?<![^\s"])([^\s"]+\.(?:pdf|udf|png|jpg|jpeg|tif|tiff|bmp|txt|docx))(?![\w.]))"},
    // "yöntem 2": the number of the method box.
    {S::yontem_no, R"(\W*yontem\w*\s*(?:no\.?\s*)?:?\s*([1-5])\W*)"},
    {S::onay, R"(\s*(?:evet|e|onay|onayliyorum|tamam|kabul|olur|dogru)\W*)"},
    {S::red, R"(\s*(?:hayir|h|red|reddediyorum|istemiyorum|yanlis)\W*)"},
    {S::cinsiyet, R"((?:hukumlu|cinsiyet\w*|kendisi)\s*(?:kadin|erkek)|(?:kadin|erkek)\s*(?:hukumlu|mahkum)|)"
                  R"(\b(?:kadin|erkek)dir\b)"},
    {S::cinsiyet_haric, R"(0\s*-\s*6|cocug|sifir)"},
    {S::kadin, R"(kadin)"},
    {S::disiplin_basi, R"(^\s*disiplin\b)"},
    {S::basla, R"(basla|basladi|baslamis|baslayan|baslangic|baslangici)"},
    {S::karsilastir, R"(karsilastir|\bucunu\b|hepsini hesapla|\buc yontem)"},
    {S::tefrik, R"(\btefrik)"},
    {S::toplam, R"(\btoplam\w* (?:yontem|hesap)|yontem.*toplam)"},
    {S::artik_yil, R"(artik yil)"},
    {S::oran_grubu, R"(\W*oran grub\w*(?: yontem\w*)?\W*)"},
    {S::lehe, R"(\blehe|lehine)"},
    {S::soru_sonu, R"(\?\s*$)"},
    {S::gun365, R"(365 ?gun)"},
    {S::takvim, R"(takvim yil)"},
    // A countdown word chooses only when it is the whole message (or the countdown is pending).
    {S::geri_sayim_yalin, R"(\W*(?:geri sayim\w*\s*:?\s*)?(?:hukumlu\s+)?(?:lehe\w*|lehine\w*|365 ?gun\w*|takvim yil\w*))"
                          R"((?:\s+(?:olsun|ile|hesapla|say|sayilsin|sayim|kullan|sec|geri sayim))*\W*)"},
    // "ila" is a real word ("3 ila 5 yıl") and never read as a typo of "ilam".
    {S::ilam_yazimi, R"(\b(\d{1,2})\s*\.?\s*(?:il|ilm|ilan|ilamm\w*|ialm\w*|ilma\w*)\b)"},
    {S::satir_yazimi, R"(\b(\d{1,2})\s*\.\s*(?:sat|sati|dos|dosy)\b)"},
}};
static_assert(kalip_sirasi_dogru(KALIPLAR));

const Desen& d(S s) {
    static const DerliKaliplar t(kalip_metinleri(KALIPLAR));
    return t[static_cast<std::size_t>(s)];
}

bool var(S s, std::string_view t) { return d(s).bulur(t); }

// The digit must be the whole message apart from blanks and trailing punctuation: "2." is a
// choice, "2 yil" is not.
std::optional<int> secim(const KuralBaglami& b) {
    auto e = d(S::secim_rakami).tam(b.metin);
    if (!e) return std::nullopt;
    return e->grup(1)[0] - '0';
}

// Maps a digit to a value by position, counted from 1: with "onda_sayim" pending, "2" gives
// "asagi". The range is checked before the list is indexed, so 0 or a digit past the end yields
// nothing and the message goes on to later rules.
std::optional<Komut> secimli(const KuralBaglami& b, std::string_view bekleyen, const char* niyet,
                             std::initializer_list<const char*> degerler) {
    if (!bekleyen_mi(b, bekleyen)) return std::nullopt;
    auto n = secim(b);
    if (!n || *n < 1 || *n > static_cast<int>(degerler.size())) return std::nullopt;
    return komut(b, niyet, degerler.begin()[*n - 1]);
}

std::optional<Komut> k21_oran_tablosu(KuralBaglami& b) {
    if (var(S::oran_tablosu, b.metin)) return komut(b, "oran_tablosu");
    return std::nullopt;
}

std::optional<Komut> k22_mevzuat_metin(KuralBaglami& b) {
    if (d(S::mevzuat_metin).tam(b.metin)) return komut(b, "mevzuat_metin");
    return std::nullopt;
}

// While the paragraph question is pending a bare "2" or "142/2" is enough; otherwise the word
// "fikra" is required, so that loose numbers are not caught.
std::optional<Komut> k23_fikra(KuralBaglami& b) {
    bool bekleniyor = bekleyen_mi(b, "varsayim_fikra");
    auto e = d(bekleniyor ? S::fikra_bekleyen : S::fikra).tam(b.metin);
    if (!e) return std::nullopt;
    // The number lies in whichever group took part. Group 3 holds a number only in the pending
    // pattern, where the letter moves to group 4: "142/2-b" gives "2" with bent "b". Changing the
    // groups of either pattern means changing these indexes.
    std::string fikra = e->var(1) ? e->metin(1) : e->var(2) ? e->metin(2) : e->metin(3);
    Komut k = komut(b, "varsayim_fikra", fikra);
    std::size_t harf = bekleniyor ? 4 : 3;
    if (e->var(harf)) k.ekstra["bent"] = e->metin(harf);
    return k;
}

std::optional<Komut> k24_onda_secim(KuralBaglami& b) {
    return secimli(b, "onda_sayim", "onda_sayim", {"yukari", "asagi"});
}

std::optional<Komut> k25_onda(KuralBaglami& b) {
    if (!var(S::onda, b.metin) || soru_mu(b.metin)) return std::nullopt;
    // The pattern already requires one of the two directions, so without "asagi" the message must
    // contain "yukari".
    return komut(b, "onda_sayim", var(S::onda_asagi, b.metin) ? "asagi" : "yukari");
}

std::optional<Komut> k26_gm_secim(KuralBaglami& b) {
    return secimli(b, "gm_sayim", "gm_sayim", {"son_giris", "onceki_dus"});
}

// The topic alone is not enough. When the sentence does not say which way of counting is meant,
// the rule returns nothing instead of picking a default.
std::optional<Komut> k27_gm(KuralBaglami& b) {
    if (!var(S::gm, b.metin) || soru_mu(b.metin)) return std::nullopt;
    if (var(S::gm_son_giris, b.metin)) return komut(b, "gm_sayim", "son_giris");
    if (var(S::gm_onceki, b.metin)) return komut(b, "gm_sayim", "onceki_dus");
    return std::nullopt;
}

std::optional<Komut> k28_acik_secim(KuralBaglami& b) {
    return secimli(b, "acik_sayim", "acik_sayim", {"kapali", "tum", "kurum"});
}

// Runs when the message names the topic or when the question is pending, so a plain "hepsi" works
// as an answer in the second case.
std::optional<Komut> k29_acik_sayim(KuralBaglami& b) {
    if (!var(S::acik_sayim, b.metin) && !bekleyen_mi(b, "acik_sayim")) return std::nullopt;
    if (soru_mu(b.metin)) return std::nullopt;
    // The wider choice is tested first: "kapali ve acik" also contains "kapali" and would
    // otherwise end up as "kapali".
    if (var(S::acik_kurum, b.metin)) return komut(b, "acik_sayim", "kurum");
    if (var(S::acik_kapali, b.metin)) return komut(b, "acik_sayim", "kapali");
    if (var(S::acik_tum, b.metin)) return komut(b, "acik_sayim", "tum");
    return std::nullopt;
}

// Needs both a date in the raw text and the phrase about entering or being sent; if either is
// missing, the message stays open for other rules.
std::optional<Komut> k30_yg_giris(KuralBaglami& b) {
    auto t = ilk_tarih(b.ham);
    if (!t || !var(S::yg_giris, b.metin) || soru_mu(b.metin)) return std::nullopt;
    return komut(b, "yg_giris", *t);
}

std::string sayilar(std::string_view t) {
    std::string r;
    for (const auto& e : d(S::sayi).hepsi(t)) r += (r.empty() ? "" : ",") + e.metin();
    return r;
}

// Strips row nouns and filler words, then accepts the rest only if it is digits and punctuation:
// "2. ve 5. ilamda ihlal var" gives "2,5". Any other leftover word means the message says
// something else. Negations are turned away first, since "2. ilamda ihlal yok" would otherwise
// report row 2 as a violation.
std::optional<Komut> k31_ihlal_satirlari(KuralBaglami& b) {
    if (!bekleyen_mi(b, "ihlal") || var(S::ihlal_olumsuz, b.metin)) return std::nullopt;
    std::string kalan = d(S::ihlal_kelimeleri).degistir(b.metin, " ");
    if (var(S::ihlal_artik, kalan) || !var(S::sayi, kalan)) return std::nullopt;
    return komut(b, "ihlal", sayilar(kalan));
}

std::optional<Komut> k32_genel_mevzuat(KuralBaglami& b) {
    if (genel_mevzuat_sorusu(b.metin, b.ham, b.bekleyen, b.belge_var)) return komut(b, "serbest_soru");
    return std::nullopt;
}

// Serves two pending questions, the kind and the date of a punishment. A message that starts with
// a cancelling word is left to later rules, and so is one from which no detail could be read.
std::optional<Komut> k33_disiplin_cevabi(KuralBaglami& b) {
    bool tur = bekleyen_mi(b, "disiplin_tur");
    if ((!tur && !bekleyen_mi(b, "disiplin_tarih")) || var(S::disiplin_vazgec, b.metin)) return std::nullopt;
    Json bilgi = disiplin_cozumle(b.metin, b.ham, true);
    // A bare number is a position in the list of kinds, so it is recorded as "sira" only while the
    // kind is being asked for.
    if (tur)
        if (auto e = d(S::sira_cevabi).tam(b.metin)) bilgi["sira"] = tamsayi(e->grup(1)).value_or(0);
    if (bilgi.empty()) return std::nullopt;
    Komut k = komut(b, "disiplin_sor");
    k.ekstra = std::move(bilgi);
    return k;
}

// Searches the raw message, so the path keeps its letters as typed. The quoted form goes first
// because it may contain blanks: for "ek dosya.pdf" in quotes, the plain pattern would find just
// dosya.pdf.
std::optional<Komut> k34_belge_yukle(KuralBaglami& b) {
    auto e = d(S::dosya_tirnakli).ara(b.ham);
    if (!e) e = d(S::dosya_yalin).ara(b.ham);
    if (!e) return std::nullopt;
    Komut k = komut(b, "belge_yukle");
    k.dosya_yolu = e->metin(1);
    return k;
}

std::optional<Komut> yontem(const KuralBaglami& b, const char* y) {
    Komut k = komut(b, "yontem_sec");
    k.yontem = y;
    return k;
}

std::optional<Komut> geri_sayim(const KuralBaglami& b, const char* g) {
    Komut k = komut(b, "geri_sayim_sec");
    k.geri_sayim = g;
    return k;
}

// A lone digit counts only while the method question is pending; "yontem 2" works at any time and
// gives "toplam". Both ways index the same list, so its order must stay that of the numbers shown
// to the user. The checks for 1 to 5 keep the index inside the array.
std::optional<Komut> k35_yontem_secimi(KuralBaglami& b) {
    static const char* YONTEMLER[] = {"tefrik", "toplam", "artik_yil", "oran_grubu", "karsilastir"};
    std::string t = kirp(b.metin);
    if (bekleyen_mi(b, "yontem") && t.size() == 1 && t[0] >= '1' && t[0] <= '5') return yontem(b, YONTEMLER[t[0] - '1']);
    if (auto e = d(S::yontem_no).tam(b.metin)) return yontem(b, YONTEMLER[e->grup(1)[0] - '1']);
    return std::nullopt;
}

// Works like the method choice with three styles: 1 is "lehe", 2 is "gun" and 3 is "takvim".
// Without the pending question a lone digit has no meaning here.
std::optional<Komut> k36_geri_sayim_secimi(KuralBaglami& b) {
    static const char* STILLER[] = {"lehe", "gun", "takvim"};
    std::string t = kirp(b.metin);
    if (bekleyen_mi(b, "geri_sayim") && t.size() == 1 && t[0] >= '1' && t[0] <= '3')
        return geri_sayim(b, STILLER[t[0] - '1']);
    return std::nullopt;
}

// A date by itself says nothing about what it belongs to, so it is taken as the birth date only
// while that question is pending.
std::optional<Komut> k37_dogum(KuralBaglami& b) {
    auto t = ilk_tarih(b.ham);
    if (bekleyen_mi(b, "dogum") && t) return komut(b, "dogum_gir", *t);
    return std::nullopt;
}

std::optional<Komut> k38_onay(KuralBaglami& b) {
    if (d(S::onay).tam(b.metin)) return komut(b, "onay");
    return std::nullopt;
}

// The pending-question rules run earlier, so a "hayir" given while tekerrur_esas is pending
// becomes a skip there and does not arrive here as a refusal.
std::optional<Komut> k39_red(KuralBaglami& b) {
    if (d(S::red).tam(b.metin)) return komut(b, "red");
    return std::nullopt;
}

// Phrases such as "0-6" or "cocug" point to a sentence about children, which must not set the sex
// of the convict. The main pattern needs "kadin" or "erkek", so the absence of the first leaves
// the second.
std::optional<Komut> k40_cinsiyet(KuralBaglami& b) {
    if (!var(S::cinsiyet, b.metin) || soru_mu(b.metin) || var(S::cinsiyet_haric, b.metin)) return std::nullopt;
    return komut(b, "cinsiyet", var(S::kadin, b.metin) ? "kadin" : "erkek");
}

std::optional<Komut> k41_disiplin_bildirimi(KuralBaglami& b) {
    if (!disiplin_bildirimi(b.metin)) return std::nullopt;
    Json bilgi = disiplin_cozumle(b.metin, b.ham, false);
    // Presence is checked before the element is read, so that a missing list leaves a null
    // pointer. The pointer refers into bilgi and must not be used after the move further down.
    const Json* t = bilgi.contains("tarihler") ? &bilgi["tarihler"] : nullptr;
    // Adds the punishment directly only when nothing is left to ask: the message starts with
    // "disiplin", the kind is known, and there is exactly one date. A duration or a word about
    // starting makes that date ambiguous, so such messages go to "disiplin_sor" with all the
    // details read so far.
    if (var(S::disiplin_basi, b.metin) && bilgi.contains("kod") && t && t->size() == 1 && !bilgi.contains("sure") &&
        !var(S::basla, b.metin)) {
        Komut k = komut(b, "disiplin_ekle", (*t)[0].get<std::string>());
        k.ekstra["kod"] = bilgi["kod"];
        return k;
    }
    Komut k = komut(b, "disiplin_sor");
    k.ekstra = std::move(bilgi);
    return k;
}

std::optional<Komut> k42_gunluk(KuralBaglami& b) {
    auto tur = gunluk_tur(b.metin);
    if (!tur) return std::nullopt;
    // Small talk wins only when nothing else is asked: "merhaba, kolay gelsin.
    // açığa ne zaman ayrılır?" is a date question.
    std::string kalan = nezaket_disi(b.metin);
    // Letters must remain after the courtesy words are removed; leftover digits or punctuation do
    // not count as a request. If the grammar finds nothing in the rest, the greeting is answered
    // after all. Unlike in k15_duzelt_devami, the pending question and belge_var are passed on,
    // because the rest is still part of the same conversation.
    if (kalan.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
        if (auto r = yeniden_anla(b, kalan, b.bekleyen, b.belge_var)) {
            // The inner call saw just the remaining text, so the full raw message is put back into
            // the command.
            r->ham = b.ham;
            return r;
        }
    return komut(b, "selam", *tur);
}

// Keeps a countdown word inside a longer sentence from switching the setting: "lehe olsun" is a
// choice by itself, whereas "lehe kanun" counts only while the countdown question is pending.
bool geri_sayim_secimi_mi(const KuralBaglami& b) {
    return bekleyen_mi(b, "geri_sayim") || d(S::geri_sayim_yalin).tam(b.metin).has_value();
}

std::optional<Komut> k43_yontem_ve_geri_sayim(KuralBaglami& b) {
    const std::string& t = b.metin;
    // Comparison is tested first, because "tefrik ve toplam yontemi karsilastir" also names two
    // methods and would otherwise select the first of them.
    if (var(S::karsilastir, t)) return yontem(b, "karsilastir");
    if (var(S::tefrik, t)) return yontem(b, "tefrik");
    if (var(S::toplam, t)) return yontem(b, "toplam");
    if (var(S::artik_yil, t)) return yontem(b, "artik_yil");
    if (d(S::oran_grubu).tam(t)) return yontem(b, "oran_grubu");
    if (!geri_sayim_secimi_mi(b)) return std::nullopt;
    // A message ending in a question mark, such as "lehe?", asks about the term and does not
    // choose it.
    if (var(S::lehe, t) && !var(S::soru_sonu, t)) return geri_sayim(b, "lehe");
    if (var(S::gun365, t)) return geri_sayim(b, "gun");
    if (var(S::takvim, t)) return geri_sayim(b, "takvim");
    return std::nullopt;
}

// Always returns nothing; its effect is the changed b.metin, in which "8 ilm" has become "8.
// ilam". The context is passed by reference, so the row rules of the next group see the repaired
// text. Rows written without a point are repaired for "ilam" only, while "sat" and "dos" need the
// point.
std::optional<Komut> k44_satir_onarimi(KuralBaglami& b) {
    b.metin = d(S::ilam_yazimi).degistir(std::string_view(b.metin),
                                         [](const Eslesme& e) { return e.metin(1) + ". ilam"; });
    b.metin = d(S::satir_yazimi).degistir(std::string_view(b.metin),
                                          [](const Eslesme& e) { return e.metin(1) + ". satir"; });
    return std::nullopt;
}

}  // namespace

std::vector<std::string_view> kural_secim_kaliplari() { return kalip_metinleri(KALIPLAR); }

const std::vector<Kural>& secim_kurallari() {
    // The order decides between rules that could both match. The digit answers to a pending choice
    // stand before the keyword rules on the same topic, and k44_satir_onarimi stays last, so the
    // rules before it still see the text as it came in.
    static const std::vector<Kural> r = {
        k21_oran_tablosu,   k22_mevzuat_metin,     k23_fikra,         k24_onda_secim,
        k25_onda,           k26_gm_secim,          k27_gm,            k28_acik_secim,
        k29_acik_sayim,     k30_yg_giris,          k31_ihlal_satirlari, k32_genel_mevzuat,
        k33_disiplin_cevabi, k34_belge_yukle,      k35_yontem_secimi, k36_geri_sayim_secimi,
        k37_dogum,          k38_onay,              k39_red,           k40_cinsiyet,
        k41_disiplin_bildirimi, k42_gunluk,        k43_yontem_ve_geri_sayim, k44_satir_onarimi};
    return r;
}

}  // namespace kovelti
