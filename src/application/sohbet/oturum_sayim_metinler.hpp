// The conversation's texts for the counting alternatives (open-institution counting,
// provisional article 10/6, the one-tenth rounding, the finality scenarios) and procedure choices.
#pragma once
#include <string_view>

namespace kovelti::sayim_metin {

// Keeps the fixed Turkish wording of the counting and procedure questions apart from the code that
// chooses and fills it. Texts with {} are templates whose placeholders are filled in argument
// order, so adding, removing or moving one means changing the bicimle call that uses it. The
// others are shown as they stand.
inline constexpr std::string_view HAKKI_YOK = "hakkı yok";
inline constexpr std::string_view YOK = "YOK";

// GM_SAYIM_ADI.
inline constexpr std::string_view GM_SON_GIRIS_ADI = "1) son girişten";
// The leading number matches the option's button in gm_sayim_kutusu; renumber both together.
inline constexpr std::string_view GM_ONCEKI_DUS_ADI = "2) önceki kapalı süreler düşülerek";

// ONDA_GEREKCE.
inline constexpr std::string_view ONDA_YUKARI_BASLIK = "Yukarı yuvarlama — kanunun lafzı";
// Also the hint of button 1 in onda_kutusu. In its example 18.2 days becomes 19, because 18 full
// days would fall short of the minimum.
inline constexpr std::string_view ONDA_YUKARI_GEREKCE =
    "105/A-1 'koşullu salıverilme tarihine kadar … geçirmesi gereken sürenin EN AZ onda birini' diyor. 'En az' bir "
    "alt sınırdır: onda bir 18,2 gün ise 18 gün bu sınırın altında kalır; gün bölünemediği için şart ancak 19. gün "
    "dolunca sağlanır. Hükümlü aleyhine görünür ama metne birebir uyar; itirazda savunması en kolay olandır.";
inline constexpr std::string_view ONDA_ASAGI_BASLIK = "Aşağı yuvarlama — Bakanlık açıklaması ve uygulama";
// Also the hint of button 2 in onda_kutusu. With a half rate, 1 year gives 182 days, a tenth is
// 18.2 and the fraction is dropped to 18. The closing remark holds because a 360-day year gives
// 180 days and exactly 18, with no fraction to round.
inline constexpr std::string_view ONDA_ASAGI_GEREKCE =
    "Adalet Bakanı'nın kanunun yürürlüğüyle yaptığı açıklamadaki örnekler (25.06.2025: 6 ay → 9 gün, 1 yıl → 18 gün, "
    "2 yıl → 36 gün) küsuratın atıldığını gösterir (1 yıl: KS 182 gün → 18,2 → 18). İnfaz hesabında küsurat genelde "
    "hükümlü lehine atılır (KS süresi de aşağı yuvarlanır); şüphede hükümlü lehine yorum ilkesine uygundur. Not: aynı "
    "rakamlar yılın 360 gün sayılmasıyla da çıkar.";

// Provisional-article-10 text.
inline constexpr std::string_view GM_METIN_1 =
    "GM 10/6 'kapalıda en az 1 ay (toplam ceza 10 yıldan az) / 3 ay' şartı nasıl sayılsın?";
// Takes the open date, then the DS date; either may be a phrase such as "hakkı yok" instead of a
// date.
inline constexpr std::string_view GM_METIN_2 = "  1) Son girişten itibaren: açık {}, DS {}";
// Takes the deducted days before the two dates, one value more than the first option.
inline constexpr std::string_view GM_METIN_3 = "  2) Önceki kapalı süreler ({} gün) düşülerek: açık {}, DS {}";
inline constexpr std::string_view GM_METIN_4 =
    "  (Açıkta geçen süre sayılmaz: 10/6 'üç ayını bu kurumlarda' der — kapalı ceza infaz kurumları.)";
// The quoted phrases are what the user is told to type, so new wording here must still be
// understood by the recogniser.
inline constexpr std::string_view GM_METIN_SECILI =
    "Şu an seçili: {}. Değiştirmek için 'gm kapalı sayımı son giriş' / 'gm kapalı sayımı önceki' yazın.";

// One-tenth text.
inline constexpr std::string_view ONDA_METIN_1 =
    "105/A/1 'KS süresinin en az onda biri kurumda' şartında küsurat nasıl yuvarlansın?";
// Four placeholders: option number, heading, days and DS date. One template serves both roundings,
// which keeps their lines alike.
inline constexpr std::string_view ONDA_METIN_SECENEK = "  {}) {}: {} gün → DS {}";
inline constexpr std::string_view ONDA_METIN_GEREKCE = "     Gerekçe: {}";
// As with the GM text, the quoted commands must stay ones that the recogniser accepts.
inline constexpr std::string_view ONDA_METIN_SECILI =
    "Şu an seçili: {}. Değiştirmek için 'onda bir yukarı' / 'onda bir aşağı' yazın.";
// The numbers repeat those of the box, so that the stored choice can be recognised there.
inline constexpr std::string_view ONDA_SECILI_YUKARI = "1) yukarı";
inline constexpr std::string_view ONDA_SECILI_ASAGI = "2) aşağı";

// Boxes.
inline constexpr std::string_view ACIK_KUTU = "AÇIK SAYIMI";
// Gives the rule behind the question: a total under 10 years needs 1 month, 10 years or more needs
// one tenth. The three options differ only in which credited time counts towards it.
inline constexpr std::string_view ACIK_KUTU_ACIKLAMA =
    "Açık Yönetmeliği 6/1-a: açığa ayrılmak için toplam ceza 10 yıldan azsa 1 ayı, 10 yıl ve üstüyse onda birini "
    "'kurumlarda' infaz etmiş olmak gerekir. Mahsubun hangi kısmının bu süreye sayılacağı ilamat masalarında farklı "
    "uygulanıyor.";
inline constexpr std::string_view ACIK_KUTU_ALT_BASLIK =
    "Kurumunuzun ilamat masası hangisini uyguluyor? (seçim bu oturumda hatırlanır)";
// Takes the day count, then the open date, which may be "hakkı yok".
inline constexpr std::string_view ACIK_KUTU_1 = "Sadece kapalı ve tutuklulukta geçen süreler ({} gün) → açık {}";
inline constexpr std::string_view ACIK_KUTU_1_IPUCU =
    "Yalnız kapalı cezaevinde ve tutuklulukta geçen süreler sayılır; gözaltı ve açıkta geçen süre sayılmaz. En dar "
    "yorum; hükümlü açığa en geç ayrılır.";
// The widest count: open-institution time and police custody are included, and only time under
// supervision is left out.
inline constexpr std::string_view ACIK_KUTU_2 = "Açık ve gözaltı dahil bütün mahsup ({} gün) → açık {}";
inline constexpr std::string_view ACIK_KUTU_2_IPUCU =
    "Denetimde geçen süre dışındaki bütün mahsup sayılır: kapalı, açık, tutukluluk ve gözaltı. En geniş yorum; "
    "gözaltının 'kurumda infaz' sayılması tartışmalıdır.";
// Four placeholders: closed days, open days, their total and the open date. The total is passed in
// and not added up here, so the caller must supply numbers that agree.
inline constexpr std::string_view ACIK_KUTU_3 =
    "Kapalı + AÇIK cezaevi + tutukluluk, gözaltı hariç ({} + {} = {} gün) → açık {}";
// Differs from option 1 by adding open-institution time, and from option 2 by leaving out police
// custody.
inline constexpr std::string_view ACIK_KUTU_3_IPUCU =
    "Kapalı, açık cezaevi ve tutuklulukta geçen süreler sayılır, gözaltı sayılmaz. 6/1-a 'kurumlarda infaz edip' der "
    "ve kurum türü ayırmaz; gözaltı ise kurumda infaz değildir. Metne en yakın okuma.";

inline constexpr std::string_view GM_KUTU = "GM 10/6 KAPALI SÜRE SAYIMI";
// The threshold is 1 month for a total under 10 years and 3 months above that, and only
// closed-institution time can satisfy it under either option.
inline constexpr std::string_view GM_KUTU_ACIKLAMA =
    "Geçici 10/6 (31.07.2023 ve öncesi suçlar): açığa ayrılmak için toplam ceza 10 yıldan azsa 1 ayı, fazlaysa 3 ayı "
    "KAPALI kurumda geçirmiş olmak gerekir. Bu sürenin nereden sayılacağı ilamat masalarında farklı uygulanıyor. "
    "Açıkta geçen süre sayılmaz (kanun 'bu kurumlarda' der).";
inline constexpr std::string_view GM_KUTU_ALT_BASLIK = "Hangisi uygulanıyor? (seçim bu oturumda hatırlanır)";
inline constexpr std::string_view GM_KUTU_1 = "Son girişten itibaren → açık {}, DS {}";
inline constexpr std::string_view GM_KUTU_1_IPUCU =
    "1 ay / 3 ay, hükümlünün bu infaz için cezaevine SON girişinden itibaren sayılır; daha önceki tutukluluk ve "
    "cezaevi süreleri bu şarta sayılmaz. Daha temkinli uygulama; hükümlü açığa daha geç ayrılır.";
inline constexpr std::string_view GM_KUTU_2 = "Önceki kapalı süreler ({} gün) düşülerek → açık {}, DS {}";
// Unlike the other hints, this one has a placeholder and must go through bicimle, or the braces
// would reach the user.
inline constexpr std::string_view GM_KUTU_2_IPUCU =
    "Mahsuptaki tutukluluk ve kapalı cezaevinde geçen süreler ({} gün) 1 ay / 3 aydan düşülür; şartı zaten "
    "karşılıyorsa hükümlü girişte açığa ayrılabilir. Gerekçe: kanun 'bu kurumlarda geçirip' der, hangi dönemde "
    "geçirildiğini sınırlamaz; tutukluluk infazdan sayılır. Hükümlü lehine.";

inline constexpr std::string_view ONDA_KUTU = "105/A/1 ONDA BİR YUVARLAMASI";
// The tenth has a floor of 5 days: a KS period of 40 days gives 4, so 5 applies. Rounding matters
// only when the tenth has a fraction; 200 days gives 20 either way.
inline constexpr std::string_view ONDA_KUTU_ACIKLAMA =
    "7550 s.K. ile 105/A/1'e eklenen şart (04.06.2025 ve sonrası suçlar): denetimli serbestliğe ayrılmadan önce "
    "koşullu salıverme süresinin en az onda biri (en az 5 gün) kurumda geçmeli. Onda bir küsuratlı çıkarsa yukarı mı "
    "aşağı mı yuvarlanacağı farklı uygulanıyor.";
inline constexpr std::string_view ONDA_KUTU_ALT_BASLIK =
    "Kurumunuz hangisini uyguluyor? (gerekçeler yukarıda; seçim bu oturumda hatırlanır)";
// Days come before the DS date here, the reverse of the pair in OndaTarihleri.
inline constexpr std::string_view ONDA_KUTU_1 = "Yukarı — kanun lafzı 'en az onda bir': {} gün → DS {}";
inline constexpr std::string_view ONDA_KUTU_2 = "Aşağı — Bakanlık açıklaması, küsurat atılır: {} gün → DS {}";

// Finality scenarios.
inline constexpr std::string_view SENARYO_BASI = "İki seçenek ({}. ilam, {}):";
// The limit day itself belongs to this branch, where the additional 3 years apply.
inline constexpr std::string_view SENARYO_ONCE =
    "  Kesinleşme {} VE ÖNCESİ ise (GM 10/6 +3 yıl UYGULANIR):";
// Starts on the day after the limit, so the two branches neither overlap nor leave a gap.
inline constexpr std::string_view SENARYO_SONRA =
    "  Kesinleşme {} SONRASI ise (+3 yıl UYGULANMAZ — 7571 s.K. istisnası):";
// Filled with the KS date, the DS date, the DS years and the open date, in that order.
inline constexpr std::string_view SENARYO_SATIRI = "     KS {} · DS {} ({} yıl) · Açık {}";
// The leading space lets the text be appended straight after a date.
inline constexpr std::string_view YIL_PARANTEZ = " ({} yıl)";
// Same split as in the longer scenario text: ≤ keeps the limit day on this side.
inline constexpr std::string_view PANEL_SENARYO_ONCE = "Kesinleşme ≤ {} (GM 10/6 +3 uygulanır)";
inline constexpr std::string_view PANEL_SENARYO_SONRA = "Kesinleşme > {} (+3 uygulanmaz)";

// Handlers.
inline constexpr std::string_view GM_UYGULANMIYOR = "Bu belgede GM 10/6 uygulanmıyor; seçim kaydedildi.";
// The answer when _onda_tarihleri returns nothing, including when both roundings lead to the same
// DS date. By then the choice has been stored, as the text says.
inline constexpr std::string_view ONDA_DEGISTIRMIYOR = "Bu belgede onda bir şartı sonucu değiştirmiyor; seçim kaydedildi.";
// The placeholder takes one of the two short names below, which are in lower case because they
// land in mid-sentence.
inline constexpr std::string_view ONDA_BELGESIZ = "105/A/1 onda bir küsuratı: {} yuvarlanacak; bu oturumda hatırlanır.";
inline constexpr std::string_view ONDA_YUKARI_KISA = "yukarı (kanun lafzı)";
inline constexpr std::string_view ONDA_ASAGI_KISA = "aşağı (Bakanlık açıklaması)";
// Returned before anything is stored, so an earlier valid choice survives a mistyped letter.
inline constexpr std::string_view MUKERRIR_HARF_YOK = "Mükerrir usulü için A, B veya C yazın (örn. 'mükerrir usul A').";
// Takes the letter, then the name of the procedure; usul_metni fills this and the USUL28 text the
// same way, so both need the same two placeholders.
inline constexpr std::string_view MUKERRIR_SECILDI = "Mükerrir tavanı için Usul {} ({}) seçildi.";
inline constexpr std::string_view USUL28_HARF_YOK = "Usul A, B veya C yazın (örn. 'usul C').";
inline constexpr std::string_view USUL28_SECILDI = "Bihakkın için Usul {} ({}) seçildi.";
inline constexpr std::string_view USUL28_NOT =
    "(Yalnız 28 yıl + tekerrür farkı tavanına takılan dosyalarda hakederek tarihini değiştirir.)";
inline constexpr std::string_view USUL_GEREKCE = "Gerekçe: {}";
inline constexpr std::string_view USUL_ICTIHAT = "İçtihat: {}";
// Asks for the choice to be repeated because a procedure is kept on the document, and without one
// nothing has been stored.
inline constexpr std::string_view USUL_BELGESIZ = "Uygulamak için önce müddetnameyi yükleyin, sonra usulü tekrar seçin.";
inline constexpr std::string_view BARAJ_SECILDI =
    "42 yıl barajı SEÇİLDİ (yalnız KS 28 yıla kilitli dosyalarda uygulanır).";
// Also the answer to a missing or unclear reply, since anything but "evet" switches the limit off.
inline constexpr std::string_view BARAJ_KAPALI =
    "42 yıl barajı KAPALI: 107/6 metni (KS 28'e kilitliyse 56 yıl) uygulanır.";
inline constexpr std::string_view BARAJ_BELGESIZ = "Uygulamak için önce müddetnameyi yükleyin, sonra tekrar seçin.";

}  // namespace kovelti::sayim_metin
