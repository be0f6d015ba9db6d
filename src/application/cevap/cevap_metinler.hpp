// Every Turkish text of the document answers and the first comment, with "{}"
// slots filled in order (bicimle). Other modules may match on these, so they stay here.
#pragma once
#include <string_view>

namespace kovelti {

// Age groups.
inline constexpr std::string_view YAS_BILINMIYOR = "bilinmiyor";
// TCK 31 excludes criminal responsibility for a child who has not completed 12, hence the warning
// inside the label itself.
inline constexpr std::string_view YAS_12_ALTI = "ÇOCUK (12 yaş altı — cezai sorumluluk yok!)";
// The shared 15 is no overlap under TCK 31: this group ends when 15 is completed, and the next
// begins there.
inline constexpr std::string_view YAS_12_15 = "ÇOCUK (12-15 yaş)";
inline constexpr std::string_view YAS_15_18 = "ÇOCUK (15-18 yaş)";
inline constexpr std::string_view YAS_YETISKIN = "yetişkin";

// Stands in for a single missing value, such as a date slot of BY_OKUDUKLARIM. Whole sentences
// like MH_YOK and AL_OKUNAMADI spell the word out themselves, so a change here does not reach
// them.
inline constexpr std::string_view OKUNAMADI = "OKUNAMADI";

// Ilam table.
inline constexpr std::string_view IT_SATIR_YOK = "Belgede ilam satırı bulunamadı.";
// A form entry has no document rate to compare with, so this explains where the shown rates come
// from instead of reporting a match or a difference.
inline constexpr std::string_view IT_SANAL_ORAN =
    "Oranlar robotun kural dosyasına göre bulundu (sanal müddetnamede karşılaştırılacak belge oranı yok).";
inline constexpr std::string_view IT_FARKLI = "Oranı müddetnameden FARKLI ilamlar: {}";
// Claims every ilam, so it fits only when each rate was really compared; IT_KARSILASTIRILAMADI is
// the wording for a table with gaps.
inline constexpr std::string_view IT_HEPSI_AYNI = "Bütün ilamlarda belgedeki oran robotun bulduğuyla aynı.";
inline constexpr std::string_view IT_KARSILASTIRILAMADI =
    "Bazı ilamlarda oran karşılaştırılamadı (okunamadı veya hesap yapılamadı).";
inline constexpr std::string_view IT_COCUK = "Suç tarihinde ÇOCUK olduğu ilamlar: {}";
// Needs every crime date and the birth date to be known. IT_YAS_YOK covers the case where one of
// them is missing.
inline constexpr std::string_view IT_YETISKIN = "Bütün suçlar yetişkinken işlenmiş.";
inline constexpr std::string_view IT_YAS_YOK =
    "Doğum tarihi veya bazı suç tarihleri okunamadığı için yaş hesaplanamadı.";
// The quoted part is what the user is told to type. Here and in the other hints, such a phrase has
// to stay one that the program understands.
inline constexpr std::string_view IT_AYRINTI = "Bir ilamın ayrıntısı için örn. '3. ilam' yazın.";

// One ilam.
inline constexpr std::string_view IL_COCUK_NOTU =
    "  Not: suç tarihinde çocuk → çocuk oranları uygulanır, mükerrirlik uygulanmaz.";
// Rounding down per file: a share of 66.67 days counts as 66, and the fraction is not carried to
// another file.
inline constexpr std::string_view IL_TEFRIK_NOTU = "  (tefrikte küsurat aşağı yuvarlanır)";
inline constexpr std::string_view IL_DS_IHLAL = "  (DS İHLALİ: bu dosyadan DS'ye çıkılamaz)";
// A value to follow a label, so it has no indent and no closing period, unlike the indented notes
// around it.
inline constexpr std::string_view IL_HAK_YOK = "yok (GM 6 / GM 10/6 uygulanmadı)";
inline constexpr std::string_view IL_EKSIK = "  (robot hesabı için eksik bilgi var)";
inline constexpr std::string_view IL_PARA = "para cezasından çevrilen (106/9) — DS dışı, kurumda çekilir";

// Credits.
inline constexpr std::string_view MH_YOK = "Bu müddetnamede mahsup bilgisi OKUNAMADI (veya hiç mahsup yok).";
// Heading for the unread credit lines, to be followed by those lines; it ends in a colon and has
// no slot.
inline constexpr std::string_view MH_YOK_OKUNAMAYAN = "Mahsup bölümünde okunamayan satırlar:";
// The 0 is written into the sentence, not filled in, so the text is true only while no credit days
// are used in the calculation.
inline constexpr std::string_view MH_YOK_SON =
    "Mahsup varsa belgeden kontrol edin; robot şu an 0 gün mahsup kullanıyor.";
// First the row count, then the total days. It also states that each row's days agree with its
// date range, so one mismatching row rules it out.
inline constexpr std::string_view MH_EVET =
    "EVET, mahsup tutarlı görünüyor: {} satır, toplam {} gün; her satırın günü tarih aralığıyla uyuşuyor.";
// Opening of the negative answer. The three texts after it are reasons without a final period, so
// that one or several can follow on the same line.
inline constexpr std::string_view MH_HAYIR = "HAYIR / ŞÜPHELİ: ";
inline constexpr std::string_view MH_HATALI_SATIR = "{} satırda gün sayısı tarih aralığıyla uyuşmuyor";
// The sum of the rows comes first and the document's own total second. Both are plain numbers, so
// swapping them would still read well but report the wrong figures.
inline constexpr std::string_view MH_TOPLAM_TUTMAZ = "satırların toplamı {} gün, belgedeki TOPLAM {} gün";
inline constexpr std::string_view MH_OKUNAMAYAN_SAYI = "{} satır okunamadı";
// Has no closing period: one of the two texts below continues the sentence with a semicolon and
// ends it, depending on whether the document's TOTAL row was read.
inline constexpr std::string_view MH_KAC_GUN = "Toplam {} gün mahsup yapılmış ({})";
inline constexpr std::string_view MH_KAC_GUN_TOPLAM = "; belgedeki TOPLAM satırı {} gün.";
inline constexpr std::string_view MH_KAC_GUN_TOPLAMSIZ = "; TOPLAM satırı okunamadı, satırlar toplandı.";
// The first and third slots are the same day count, with the bracketed detail between them. Slots
// are filled by position, so the count has to be passed twice.
inline constexpr std::string_view MH_DENETIM_EVET =
    "EVET, denetimde geçen süre var: {} gün ({}). Hükümlü daha önce denetimli serbestliğe çıkmış; bu {} gün yeni "
    "DS hakkından düşülür.";
// Wording for the unanswered violation question. This differs from an answer that names no rows,
// which is MH_IHLAL_YOK; mixing them would record a "no" the user never gave.
inline constexpr std::string_view MH_IHLAL_BELIRSIZ =
    "DS'yi ihlal ettiği dosyalar henüz belirtilmedi ('ihlal 1,2' veya 'ihlal yok' yazın).";
// Takes the violated row numbers as one ready list, since there is a single slot for however many
// rows were named.
inline constexpr std::string_view MH_IHLAL_DOSYALAR =
    "İhlal edilen dosyalar: {}. satır — bu dosyaların koşullusu kurumda çekilir.";
inline constexpr std::string_view MH_IHLAL_YOK = "İhlal yok olarak kaydedildi.";
inline constexpr std::string_view MH_DENETIM_HAYIR =
    "HAYIR, mahsupta denetimde geçen süre yok (hükümlü daha önce DS'ye çıkmamış görünüyor).";
inline constexpr std::string_view MH_DAGILIM = "Mahsubun dağılımı: ";
inline constexpr std::string_view MH_KURUM_YOK = "kurumda geçen süre yok";
inline constexpr std::string_view MH_LISTE = "Müddetnamede {} mahsup satırı var, toplam {} gün.";
inline constexpr std::string_view MH_SATIRLAR = "Mahsup satırları:";
// The deep indent places this under the credit row it belongs to. It has no period because
// MH_COCUKKEN_15 may continue it.
inline constexpr std::string_view MH_COCUKKEN = "       çocukken geçen: {} gün 18 yaşından önce";
// Days before 15 are also days before 18, so this is a part of the previous figure, not an
// addition: 40 days before 18 with 10 before 15 is 40 in all.
inline constexpr std::string_view MH_COCUKKEN_15 = ", {} gün 15 yaşından önce";
inline constexpr std::string_view MH_SATIR_OKUNAMADI = "  ? okunamadı: {}";
// Ends after the label instead of holding a second slot, because the document's total may be
// missing and the caller then has to put other words there.
inline constexpr std::string_view MH_TOPLAM_SATIRI = "  Satırların toplamı: {} gün   |   Belgedeki TOPLAM: ";
inline constexpr std::string_view MH_TURLERE_GORE = "  Türlere göre: ";
inline constexpr std::string_view MH_DENETIM_UYARI = "  ! Denetimde geçen süre var ({} gün): DS hakkından düşülür.";
// Points to the detailed answer through its typed phrase; the day counts themselves are in the
// childhood texts below.
inline constexpr std::string_view MH_COCUK_UYARI =
    "  ! Çocukken geçen mahsup süresi var ('çocukluk mahsubu' yazarak ayrıntıyı görün).";
// Explains a one-day surplus that is not an error: from 1 to 10 January the difference is 9 days,
// but counting both the first and last day gives 10.
inline constexpr std::string_view MH_DAHIL_NOTU =
    "  Not: bazı satırlarda ilk ve son gün birlikte sayılmış (aralık + 1); bu yaygın bir uygulamadır.";

// Childhood summary.
inline constexpr std::string_view CO_DOGUM_YOK =
    "Doğum tarihi okunamadığı için çocukken geçen süre hesaplanamıyor. 'doğum tarihi GG.AA.YYYY' yazın.";
// The 15th birthday comes first, the 18th second. These two dates are the boundaries for the day
// counts in the following texts.
inline constexpr std::string_view CO_YAS_GUNLERI = "15 yaşını doldurduğu tarih: {}   18 yaşını doldurduğu tarih: {}";
inline constexpr std::string_view CO_YOK = "Çocukken (18 yaşından önce) kurumda geçen mahsup süresi YOK.";
// The second number is contained in the first, as "bunun" says, so the two must not be added. Only
// time in an institution, on remand or as a convict, belongs here.
inline constexpr std::string_view CO_KURUMDA =
    "Çocukken kurumda (tutuklu/hükümlü) geçen mahsup: {} gün 18 yaşından önce, bunun {} günü 15 yaşından önce.";
// Reports childhood days of other kinds separately, so the user can see why they are absent from
// the count above. Custody and supervision days must not be moved into CO_KURUMDA.
inline constexpr std::string_view CO_DIGER =
    "Gözaltı/denetim gibi diğer türlerde 18 yaş öncesine düşen: {} gün (robot bunları çocuk gün sayımına KATMAZ).";
// Covers the stay since the last entry, which is not a credit row and therefore is not part of the
// credit figures above.
inline constexpr std::string_view CO_GIRIS = "Son girişten bugüne kadar 18 yaşından önce kurumda: {} gün.";
// A fragment for one age limit: the age first, then how many days one day counts as. It has no
// final period, so CO_HARIC can follow.
inline constexpr std::string_view CO_KATSAYI = "{} yaşından önce 1 gün = {} gün";
// Names the crimes where the multiplier does not apply and one day stays one day; the leading
// semicolon attaches it to CO_KATSAYI.
inline constexpr std::string_view CO_HARIC = "; hariç TCK {} (bu suçlarda birebir)";
inline constexpr std::string_view CO_ONE_ALIR =
    "Robot bu fazladan günleri hesaplarken koşullu salıverme tarihini öne alır (gerekçede gösterilir).";

// Ages.
inline constexpr std::string_view YA_DOGUM_YOK =
    "Doğum tarihi okunamadı; çocuk/yetişkin ayrımı yapılamıyor. 'doğum tarihi GG.AA.YYYY' yazın.";
// The slot is the number of ilams, not their row numbers, unlike BY_COCUK, which takes a list of
// numbers.
inline constexpr std::string_view YA_COCUK_ILAMLAR =
    "{} ilamda suç ÇOCUKKEN işlenmiş: bu ilamlarda çocuk oranları uygulanır, mükerrirlik uygulanmaz; çocukken "
    "kurumda geçen günler fazla sayılabilir ('çocukluk mahsubu').";
// Asks for the dates to be checked because a wrongly read birth or crime date can produce such an
// age as well.
inline constexpr std::string_view YA_12_ALTI =
    "✗ 12 yaşından önce işlenmiş görünen suç var — cezai sorumluluk yoktur, tarihleri kontrol edin!";
inline constexpr std::string_view YA_YETISKIN = "Bütün suçlar yetişkinken (18 yaş ve üstü) işlenmiş.";
inline constexpr std::string_view YA_COCUK_MAHSUBU = "ÇOCUKLUK MAHSUBU (çocukken kurumda geçen süre):";

// Unread items.
inline constexpr std::string_view OK_GENEL = "Okunamayan genel bilgiler: {}";
inline constexpr std::string_view OK_MAHSUP = "Mahsup satırı okunamadı: {}";
inline constexpr std::string_view OK_TANINMAYAN = "Anlamlandırılamayan satırlar (sayı içeriyor):";
// The items in brackets are fixed text, so this sentence asserts that each of them was read; only
// the line count is filled in.
inline constexpr std::string_view OK_HEPSI =
    "Belgedeki bütün temel bilgiler okundu (doğum, giriş, ilamlar, mahsup, hakederek, koşullu). Toplam {} satır okundu.";
// Shows one example for each kind of correction: the birth date, a row's crime date, its sentence
// and its rate.
inline constexpr std::string_view OK_ORNEK =
    "Düzeltmek için örn: 'doğum tarihi 16.03.1989', '3. satır suç tarihi 25.06.2023', '2. satır cezası 1 yıl 8 ay', "
    "'1. satır oran 1/2'.";
inline constexpr std::string_view OK_OCR =
    "Belge OCR (resim) ile okundu; mümkünse UYAP'tan PDF olarak indirin — PDF metni çok daha doğru okunur.";

// Document fields.
inline constexpr std::string_view AL_OKUNAMADI = "{}: belgede OKUNAMADI.";

// First comment.
inline constexpr std::string_view BY_EKLENDI = "'{}' eklendi ve okundu ({}).";
// This or BY_OCR fills the second slot of BY_EKLENDI, inside its brackets, so both are phrases
// without a period.
inline constexpr std::string_view BY_METIN = "metin olarak";
inline constexpr std::string_view BY_OCR = "OCR — resimden okundu, tabloyu belgeyle karşılaştırın";
// Five slots in the order belge_yorumu passes them: ilams, credit rows, days used, birth date,
// entry date. The days are those the calculation uses, which need not equal the sum printed in the
// document.
inline constexpr std::string_view BY_OKUDUKLARIM = "Okuduklarım: {} ilam, {} mahsup satırı ({} gün), doğum {}, giriş {}.";
// Returned by dogruluk when no finding is an error, a difference or a warning.
inline constexpr std::string_view BY_DOGRU =
    "Belgenin doğruluğu: ✓ Kontrollerin hepsi tuttu (toplamlar, mahsup, hakederek, koşullu).";
// The counts cover all findings even when the list is cut: 5 errors and 4 warnings are announced
// as 5 and 4, while six entries are printed.
inline constexpr std::string_view BY_BULGULAR = "Belgenin doğruluğu: {} hata/fark, {} uyarı buldum:";
// Closes a shortened list; the two leading spaces line it up with the findings above it.
inline constexpr std::string_view BY_DAHA_FAZLA = "  ... ('kontroller' yazarak hepsini görün)";
// Followed by entries like "3. ilam belge 1/2, robot 2/3", separated by semicolons because each
// entry already contains a comma.
inline constexpr std::string_view BY_ORAN_FARKLI = "İnfaz oranı müddetnameden farklı: ";
// Speaks for every ilam, so oran_satirlari adds it only if the table has rows and each one
// compared equal.
inline constexpr std::string_view BY_ORAN_AYNI = "İnfaz oranları: ✓ her ilamda belgeyle aynı.";
// With BY_MUKERRIR_SON it frames a comma-separated list: the closing part starts with the period
// that ends the list, as in "4. ilam 1. kez. Yanlışsa...". The bracketed key matches the rates
// given in MK_KURALLAR.
inline constexpr std::string_view BY_MUKERRIR = "Mükerrirlik belgedeki orandan okundu (2/3 = 1. kez, 3/4 = 2. kez): ";
inline constexpr std::string_view BY_MUKERRIR_SON = ". Yanlışsa örn. '4. ilam mükerrir değil' yazın.";
// Used when the birth date is missing; without it no statement about age can be made, not even
// that the convict was an adult.
inline constexpr std::string_view BY_COCUK_DOGUM_YOK = "Çocuk/yetişkin: doğum tarihi okunamadığı için belirlenemedi.";
inline constexpr std::string_view BY_COCUK = "Çocuk/yetişkin: {}. ilam(lar)da suç ÇOCUKKEN işlenmiş.";
inline constexpr std::string_view BY_YETISKIN = "Çocuk/yetişkin: bütün suçlar yetişkinken işlenmiş.";
// One credit row with days before 18, or such days since the entry, is enough for this line, so it
// gives no number.
inline constexpr std::string_view BY_COCUK_MAHSUP =
    "Çocukken kurumda geçen süre var → fazladan sayılabilir ('çocukluk mahsubu').";
inline constexpr std::string_view BY_DENETIM = "Mahsupta denetimde geçen süre var ({} gün): daha önce DS'ye çıkmış.";
// Its slot takes the display name of the method. It is left out for form entries and when the
// document's method was not found.
inline constexpr std::string_view BY_YONTEM = "Hesaplama yöntemi: müddetname '{}' ile hesaplanmış.";
// "Dört" is fixed text, while yontem_satirlari compares however many results it receives. A change
// in the number of methods has to be made here and in YM_HEPSI_AYNI too.
inline constexpr std::string_view BY_YONTEM_AYNI =
    "Dört yöntem de aynı koşullu tarihi veriyor; yöntem seçimi sonucu değiştirmez.";
// The method name comes first, then its conditional release date; both are taken from the same
// favourable result.
inline constexpr std::string_view BY_LEHE =
    "Hükümlü lehine olan yöntem: '{}' (KS {}). 'hangi yöntem' yazarak karşılaştırmayı görün.";
// Gives no details; it sends the user to the answer about unread items and appears when
// hepsi_okundu is false.
inline constexpr std::string_view BY_OKUNAMAYAN = "Okunamayan veya şüpheli bilgiler var ('okunamayanlar' yazın).";
inline constexpr std::string_view BY_SORULAR =
    "Bana belge hakkında her şeyi sorabilirsiniz: 'mahsup doğru mu?', 'kaç gün mahsup yapılmış?', 'denetimde geçen "
    "süresi var mı?', '3. ilam', 'çocukken işlediği suç var mı?', 'hangi yöntem?'";
inline constexpr std::string_view SY_KURULDU = "Sanal müddetname kuruldu (bilgiler elle girildi; belge yok).";
// Takes the same five values in the same order as BY_OKUDUKLARIM, but says "entered" instead of
// "read"; a change to one slot order affects both calls.
inline constexpr std::string_view SY_GIRILENLER = "Girilenler: {} ilam, {} mahsup satırı ({} gün), doğum {}, giriş {}.";
// The single count joins errors, differences and warnings, and may be larger than the eight
// findings listed below it.
inline constexpr std::string_view SY_DIKKAT = "Girilen bilgilerde dikkat edilecekler ({}):";
// Claims less than BY_DOGRU: without a document there are no printed totals or release dates to
// confirm.
inline constexpr std::string_view SY_SORUNSUZ =
    "Girilen bilgilerde sorun bulunmadı (mahsup aralıkları ve gün sayıları tutarlı).";
// Heading directly above the ilam table, which is built in its virtual form there.
inline constexpr std::string_view SY_ILAMLAR = "İlamlar ve robotun bulduğu oranlar:";
inline constexpr std::string_view SY_DUZELT =
    "Bir bilgiyi değiştirmek için 'Sanal müddetname' sekmesine dönüp formu düzeltin ve yeniden hesaplatın; ya da "
    "burada örn. '2. satır cezası 1 yıl 8 ay' yazın.";

// Method comparison.
inline constexpr std::string_view YM_BASLIK = "{} yöntemle tarihler:";
// This and YM_LEHE are short tags for a method's line, not sentences; one method can deserve both.
inline constexpr std::string_view YM_AYNI = "müddetnameyle aynı";
inline constexpr std::string_view YM_LEHE = "hükümlü LEHİNE";
// One of three exclusive cases: the document's method was recognised, its date fits no method, or
// it has no readable date. YM_TUTMADI and YM_KS_YOK cover the other two.
inline constexpr std::string_view YM_BELGE_YONTEMI = "Müddetname '{}' yöntemiyle hesaplanmış görünüyor.";
// The slot is the document's own release date, so the user can compare it with the dates listed
// for the methods.
inline constexpr std::string_view YM_TUTMADI =
    "Müddetnamedeki KS ({}) hiçbir yöntemle tutmadı → müddetname hatalı olabilir veya bir satır yanlış okunmuş / özel "
    "durum (mükerrirlik, 106/9) var.";
inline constexpr std::string_view YM_KS_YOK = "Müddetnamede KS tarihi okunamadığı için belgenin yöntemi anlaşılamadı.";
inline constexpr std::string_view YM_HEPSI_AYNI =
    "Bu dosyalarda dört yöntem de AYNI sonucu veriyor; hangisini seçtiğiniz fark etmez.";
inline constexpr std::string_view YM_ONERI = "ÖNERİ: hükümlü lehine olan '{}' (KS {}).";
// The number is how many days later the document's method releases the convict. The sentence says
// "late", so it suits a positive difference only.
inline constexpr std::string_view YM_ALEYHE = "Müddetnamenin yöntemi hükümlü aleyhine {} gün geç sonuç veriyor.";
// With two files that each leave 0.67 of a day, Tefrik drops both fractions, while Toplam adds
// them to 1.33 and keeps one whole day. That extra day is why Tefrik usually favours the convict.
inline constexpr std::string_view YM_ACIKLAMA =
    "Açıklama: Tefrik = her dosyanın küsuratı ayrı aşağı yuvarlanır (genelde lehe); Toplam = küsuratlar toplanıp bir "
    "kez yuvarlanır; Artık yıl = cezalar takvim üzerinde (365/366 gün) sayılır; Oran grubu = aynı oranlı cezalar "
    "toplanır, küsurat her grupta bir kez aşağı yuvarlanır.";
inline constexpr std::string_view YM_SECIM = "Seçmek için: 'tefrik', 'toplam yöntemi', 'artık yıl' veya 'karşılaştır' yazın.";
// Carries the reason, so a calculation that fails still ends in a readable answer.
inline constexpr std::string_view YM_HESAP_YOK = "Yöntemler karşılaştırılamadı: {}";

// Rate differences.
inline constexpr std::string_view OF_ILAM_YOK = "Belgede ilam bulunamadı.";
// Says that all counted ilams match, so it does not suit a table where some rate could not be
// compared; OF_KARSILASTIRILAMADI names those rows.
inline constexpr std::string_view OF_HAYIR =
    "HAYIR, oranı farklı ilam yok: {} ilamda belgedeki oran Kovelti'nin bulduğuyla aynı.";
inline constexpr std::string_view OF_EVET = "EVET, {} ilamda oran farklı:";
// Starts with a space and an arrow to be added to a differing row's line. It offers an explanation
// that would make the rates agree, not a change already made.
inline constexpr std::string_view OF_MUKERRIR = " → {}. kez MÜKERRİR kabul edilirse tutar (belgede 108 uygulanmış olabilir)";
inline constexpr std::string_view OF_PARA = " → para cezasından çevrilen (106/9) kabul edilirse tutar";
inline constexpr std::string_view OF_KARSILASTIRILAMADI =
    "  ? {}. ilam: oran karşılaştırılamadı (belgede okunamadı veya hesap için eksik bilgi)";

// Recidivism.
inline constexpr std::string_view MK_KABUL = "belgedeki oran {} → {}. kez mükerrir kabul edildi";
inline constexpr std::string_view MK_108 = "infaz türünde 5275 s.K. 108 yazıyor";
// A suggestion, not an accepted state: "kabul edilirse" does not contain the words mukerrir_satiri
// searches for, so this note does not make an ilam appear as accepted.
inline constexpr std::string_view MK_ONERI = "belgedeki oran {}; {}. kez mükerrir kabul edilirse tutuyor";
inline constexpr std::string_view MK_YUKSEK = "belgedeki oran ({}) Kovelti'ninkinden ({}) yüksek";
// Blocks recidivism whatever the rate suggests, because TCK 58/5 excludes crimes committed before
// the age of 18.
inline constexpr std::string_view MK_COCUK_ENGEL = "suç tarihinde ÇOCUK — TCK 58/5: tekerrüre esas olmaz";
inline constexpr std::string_view MK_ISARETLEDI = "kullanıcı işaretledi";
// States what the calculation uses at present, apart from the clues, so the user can see whether a
// suspicion has already been applied.
inline constexpr std::string_view MK_SU_AN = "şu an {}. kez mükerrir olarak hesaplanıyor";
inline constexpr std::string_view MK_DEGIL = "şu an mükerrir DEĞİL";
inline constexpr std::string_view MK_DIKKAT = "      ✗ DİKKAT: {}";
inline constexpr std::string_view MK_VAR = "Mükerrir olabilecek {} ilam var:";
// The brackets assert two separate checks: no mention of 108 in the execution type, and rates that
// agree. Both must hold for this sentence.
inline constexpr std::string_view MK_YOK =
    "Mükerrir olduğuna dair belirti olan ilam YOK (infaz türünde 108 yazmıyor, oranlar tutuyor).";
inline constexpr std::string_view MK_TEYIT =
    "Mükerrirlik müddetnameden kesin anlaşılamaz; adli sicil kaydı ve ilamdaki 58. madde uygulamasıyla teyit edin.";
// The rates rise from 1/2 to 2/3 and then 3/4: of 600 days, 300, 400 and 450 are served before
// conditional release.
inline constexpr std::string_view MK_KURALLAR =
    "Kurallar: 1. kez mükerrir 1/2 → 2/3, 2. kez → 3/4 (5275 md. 108). TCK 58/4: kasıtlı ile taksirli suçlar ve askerî "
    "suçlarla diğer suçlar arasında tekerrür olmaz; 58/5: 18 yaşından önce işlenen suç tekerrüre esas olmaz.";
inline constexpr std::string_view MK_ISARETLEME =
    "İşaretlemek için: '4. ilam mükerrir' · kaldırmak için: '4. ilam mükerrir değil'";

// Ilam summary.
inline constexpr std::string_view IO_SAYI = "Müddetnamede {} ilam var. Toplam ceza: {}";
inline constexpr std::string_view IO_SUCLAR = "Suçlar: ";
inline constexpr std::string_view IO_AGIR = "En ağır ceza: {}. ilam — {}, {}";
// Two pairs, each a date followed by its ilam number, the oldest first. Passing both dates and
// then both numbers would scramble the sentence.
inline constexpr std::string_view IO_TARIHLER = "En eski suç: {} ({}. ilam) · En yeni suç: {} ({}. ilam)";
inline constexpr std::string_view IO_COCUK = "Çocukken işlenen: {}. ilam";

// Extra rights.
inline constexpr std::string_view HK_HESAP_YOK = "Ek hakları değerlendirmek için hesap yapılamadı (eksik bilgi var).";
inline constexpr std::string_view HK_BASLIK = "Ek haklar (GM 6, GM 10/6) ilam bazında:";
inline constexpr std::string_view HK_UYGULANMADI = "uygulanmadı";
// The condition applies to the files together: if four of five fit and one crime is later, none of
// the five gets the right. The first slot is the limit for the crime date, the second for
// finality.
inline constexpr std::string_view HK_NOT =
    "Not: GM 10/6 için BÜTÜN dosyaların suç tarihi {} ve öncesi olmalı; biri bile uymazsa hiçbirine uygulanmaz. "
    "82/1-d,e,f ve cinsel suçlarda kesinleşme de {} ve öncesi olmalı.";

// Converted fines.
inline constexpr std::string_view PA_HAYIR = "HAYIR, para cezasından çevrilen hapis (5275 s.K. 106/9) dosyası yok.";
inline constexpr std::string_view PA_EVET = "EVET, {} ilam para cezasından çevrilen hapis (106/9, oran 1/1):";
// Explains why these files are kept out of the supervised release calculation while the other
// files still produce a right.
inline constexpr std::string_view PA_KURAL =
    "105/A/4: bu dosyalar kurumda çekilir, DS'ye çıkılamaz; DS diğer dosyalardan hesaplanır. Özel infaz usullerinden "
    "(110/9-c) de yararlanılamaz.";

// High security.
inline constexpr std::string_view YG_EKSIK = "Yüksek güvenlik hesabı için eksik bilgi var (giriş tarihi veya ilamlar).";
inline constexpr std::string_view YG_BASLIK = "YÜKSEK GÜVENLİKLİ KURUMDAN DİĞER KURUMLARA GÖNDERİLME ({})";
// Added to the heading when the prison entry date stands in for the unknown high-security date, so
// an assumed start is not mistaken for a given one. YG_GIRIS is the suffix for a date that is
// known.
inline constexpr std::string_view YG_VARSAYILDI =
    " (cezaevine giriş tarihi kabul edildi — farklıysa 'yüksek güvenlikliye giriş GG.AA.YYYY' yazın)";
inline constexpr std::string_view YG_GIRIS = " (yüksek güvenlikliye giriş)";

// Open-institution counting.
inline constexpr std::string_view AS_SORU =
    "Açığa ayrılmak için kurumda geçmesi gereken süreden (Açık Yön. 6/1-a: toplam ceza 10 yıldan azsa 1 ay, 10 yıl ve "
    "üstüyse cezanın onda biri) mahsubun hangi kısmı düşülsün? İlamat masaları farklı uygular:";
// The three options differ in what they include. With 100 days closed and remand, 40 open and 5
// custody, they give 100, 145 and 140 in the order listed.
inline constexpr std::string_view AS_KAPALI = "  1) Sadece KAPALI cezaevi ve tutuklulukta geçen süreler: {} gün";
inline constexpr std::string_view AS_TUM = "  2) Kapalı, AÇIK ve GÖZALTI dahil bütün mahsup (denetim hariç): {} gün";
inline constexpr std::string_view AS_KURUM = "  3) Kapalı, AÇIK cezaevi ve tutukluluk — gözaltı hariç: {} gün";
// Belongs to the third option, hence the deeper indent: it gives the reason for counting open
// prison but not custody.
inline constexpr std::string_view AS_KURUM_NOT =
    "     (6/1-a 'kurumlarda infaz edip' der, kurum türü ayırmaz; gözaltı kurumda infaz sayılmaz.)";
inline constexpr std::string_view AS_SECILI =
    "Şu an seçili: {}. Değiştirmek için 'açık sayımı kapalı', 'açık sayımı tümü'";

// Board and special execution.
inline constexpr std::string_view KU_YOK = "Kurul türü hesap yapılınca belirlenir (eksik bilgi var).";
// The legal basis is separate from the result, since KU_YOK is the answer while no calculation
// exists.
inline constexpr std::string_view KU_DAYANAK = "Dayanak: 5275 md. 89/3; Gözlem ve Sınıflandırma Yön. md. 13-15.";
// Names the birth date along with the ilams because special execution depends on the convict's age
// as well as on the sentences.
inline constexpr std::string_view OI_EKSIK =
    "Özel infaz değerlendirmesi için eksik bilgi var (doğum tarihi veya ilamlar okunamadı).";
inline constexpr std::string_view OI_BASLIK = "ÖZEL İNFAZ USULLERİ (5275 md. 110)";

}  // namespace kovelti
