// The conversation's own texts: greeting, help, small talk, intake and the next-step
// questions. "{}" slots are filled in order (bicimle); nothing here is computed.
#pragma once
#include <array>
#include <string_view>

namespace kovelti {

inline constexpr std::string_view AD = "Kovelti";
inline constexpr int GUNCELLIK_SINIRI = 90;
inline constexpr std::string_view SECIM_CIZGI =
    "━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━";
// Two of these titles are spelled exactly like GERI_SAYIM_KUTU and YONTEM_KUTU below. Whoever
// renames a box there has to look at its entry here as well.
inline constexpr std::array<std::string_view, 5> AYARDAN_SABITLENIR = {
    "GERİ SAYIM", "AÇIK SAYIMI", "HESAPLAMA YÖNTEMİ", "GM 10/6 KAPALI SÜRE SAYIMI", "105/A/1 ONDA BİR YUVARLAMASI"};
// The length is given explicitly because a view built from the pointer alone would stop at the
// zero character and be empty. This value has length 1 and so differs from an empty answer.
inline constexpr std::string_view AKIS_YAZILDI{"\0", 1};
// Begins with a space because it continues a sentence that is already there. The same holds for
// the other texts in this file that start with one.
inline constexpr std::string_view AYAR_CUMLESI =
    " Kurumunuz hep aynısını uyguluyorsa üstteki ⚙ Ayarlar'dan sabitleyebilirsiniz; o zaman bu soru sorulmaz.";

// ---- choice box ----
inline constexpr std::string_view KUTU_TAM = "❓ {}";
inline constexpr std::string_view KUTU_ZORUNLU = "❓ SİZDEN İSTENEN — {}";
inline constexpr std::string_view KUTU_ISTEGE = "❓ İSTERSENİZ DEĞİŞTİREBİLİRSİNİZ — {}";

// ---- greeting, introduction, help ----
inline constexpr std::string_view TANITIM =
    "Ben Kovelti — infaz hesaplama ve müddetname denetim asistanıyım. Görevim müddetnameleri okuyup kontrol etmek: "
    "her ilamın infaz oranını, suç tarihindeki yaşı (çocuk/yetişkin), mahsupları, koşullu salıverme, denetimli "
    "serbestlik ve açığa ayrılma tarihlerini 5275 sayılı Kanun ve yönetmeliklere göre hesaplayıp belgedekiyle "
    "karşılaştırırım. İnternete bağlanmam; her şey bu bilgisayarda kalır.";
inline constexpr std::string_view KARSILAMA_1 =
    "Merhaba, ben Kovelti. İnfaz hesaplama ve müddetname denetim asistanınızım.";
inline constexpr std::string_view KARSILAMA_SURUM = "Kural sürümü {} — {}";
inline constexpr std::string_view MODEL_ACIK = "Yapay zekâ modeli AÇIK";
inline constexpr std::string_view MODEL_KAPALI = "Kurallı mod (yapay zekâ modeli kapalı)";
// Two numbers are expected, first the files and then the articles and paragraphs.
inline constexpr std::string_view KUTUPHANE_DOLU = "Mevzuat kütüphanesi: {} dosya, {} madde/fıkra";
inline constexpr std::string_view KUTUPHANE_BOS = "Mevzuat kütüphanesi boş (mevzuat/ klasörüne PDF koyun)";
// The first slot is the date of the rule file, the second the number of days since then.
// GUNCELLIK_TAZE names only the date.
inline constexpr std::string_view GUNCELLIK_ESKI =
    "⚠ Kural dosyası {} tarihinden beri güncellenmedi ({} gün). Bu tarihten sonra infaz mevzuatında değişiklik "
    "olduysa hesaplara yansımamıştır; Resmî Gazete'yi kontrol edip kural dosyasını güncelleyin.";
inline constexpr std::string_view GUNCELLIK_TAZE =
    "Kural dosyası son güncelleme: {} — bu tarihten sonraki mevzuat değişikliklerini içermez.";
inline constexpr std::string_view KARSILAMA_SON =
    "Müddetname ekleyin (Ekle butonu veya dosya yolu) ya da bana bir soru sorun. 'yardım' yazarak örnekleri "
    "görebilirsiniz.";

// The help text; the examples stand in a column after the section labels.
inline constexpr std::string_view YARDIM = R"YARDIM(Yapabileceklerim:
  • Müddetname eklemek: 'Ekle' butonuna basın veya dosya yolunu yazın (PDF, JPEG, PNG, TIFF)
                               örn:  C:\Belgeler\muddetname.pdf
  • Belgeyle konuşmak:  "mahsup doğru mu?"  "kaç gün mahsup yapılmış?"
                        "denetimde geçen süresi var mı?"  "çocukluk mahsubu"
                        "3. ilam"  "ilamlar"  "suç tarihinde çocuk mu?"  "hangi yöntem?"
                        "müddetname doğru mu?"  "okunamayanlar"  "doğum yeri neresi?"
  • Tarih sormak:       "açığa ne zaman ayrılır?"  "denetimli serbestlik?"  "koşullu?"  "özet"
  • Gerekçe:            "neden?"  "nasıl hesapladın?"
  • Düzeltmek:          "8. ilam 1 yıl 8 ay olacak"  "8. ilamı düzelt" (sonra sadece yeni değer)
                        "3. satır suç tarihi 25.06.2023"  "2. satır cezası 1 yıl 8 ay"
                        "4. satır mükerrir" / "4. satır mükerrir değil"  "1. satır oran 2/3"
                        "2. satır madde 142/2-h"  "5. satır kesinleşme 01.05.2023"
                        "doğum tarihi 16.03.1989"
  • Yöntem:             "tefrik"  "toplam yöntemi"  "artık yıl"  "üçünü karşılaştır"
  • Geri sayım:         "hükümlü lehine"  "365 gün"  "takvim yılı"
  • Disiplin:           "disiplin cezası var" / "etkinlikten men cezası aldı"  → Kovelti türünü, başlangıç
                        tarihini ve süresini sorar; iyi hal tarihini ve açık/DS/KS'ye etkisini hesaplar
                        kısa yazım:  "disiplin ziyaretçi 10.01.2027"  (tarih = infaz BİTİŞ tarihi)
                        "iyi hal 15.03.2027" (doğrudan)  ·  "disiplin yok"
  • Özel durum:         "kadın 0-6 yaş çocuğu var"  "ağır hasta" (105/A/3)  "hükümlü kadın"
  • Kurul / özel infaz: "kurul türü ne?"  "özel infazdan yararlanır mı?"
  • Mevzuat:            "mevzuat konutta infaz şartları"  "107. madde"  "geçici 10 nedir"
  • İşaretler:          "3. satır eşe karşı"  "3. satır örgüt faaliyeti"  "3. satır etkin pişmanlık"
                        "3. satır örgütten ayrıldı"  "3. satır terör" (sonuna 'değil' yazınca kaldırır)
  • Diğer:              "tablo"  "uyarılar"  "yardım"  "çıkış"
)YARDIM";

// ---- small talk ----
inline constexpr std::string_view SELAM = "Merhaba, ben Kovelti. Size nasıl yardımcı olabilirim?";
inline constexpr std::string_view HAL = "Teşekkür ederim, iyiyim ve çalışmaya hazırım. Siz nasılsınız?";
inline constexpr std::string_view GOREV_SON = "Ne yapabildiğimi görmek için 'yardım' yazın.";
inline constexpr std::string_view TESEKKUR = "Rica ederim, ne demek. Başka bir sorunuz olursa buradayım.";
inline constexpr std::string_view VEDA = "Kolay gelsin, iyi çalışmalar. Tekrar görüşmek üzere.";
inline constexpr std::string_view SELAM_KISA = "Merhaba, ben Kovelti.";
// Continues a greeting, hence the leading space; the slot takes the name of the loaded document.
// BELGE_CUMLESI_YOK is the counterpart when none is loaded.
inline constexpr std::string_view BELGE_CUMLESI_VAR = " Şu an '{}' müddetnamesi üzerinde çalışıyoruz.";
inline constexpr std::string_view BELGE_CUMLESI_YOK = " Bir müddetname eklerseniz hemen inceleyeyim.";
inline constexpr std::string_view CIKIS = "GÜLE GÜLE";

// ---- message path ----
inline constexpr std::string_view ISLEYICI_YOK = "Bunu anlayamadım. 'yardım' yazarak örnekleri görebilirsiniz.";
inline constexpr std::string_view ANLASILMADI = "Bunu anlayamadım.";
// Made to follow ANLASILMADI: a bracketed addition with its own leading space and full stop.
inline constexpr std::string_view MODEL_GEREKIR = " (Serbest cümleleri anlamak için yapay zekâ modeli gerekir.)";
inline constexpr std::string_view YARDIM_IPUCU = " 'yardım' yazarak örnekleri görebilirsiniz.";
inline constexpr std::string_view VAZGECILDI = "Tamam, vazgeçildi.";
inline constexpr std::string_view EKSIK_BILGI = "Eksik bilgi: {}";
inline constexpr std::string_view NOT_BOLUMU = "Müddetnamenin NOT bölümünde ilgili kısım:";
inline constexpr std::string_view ESKI_TIP_OZET =
    "Bu ESKİ TİP (Örnek:14) müddetnamede yalnız şartla ve bihakkın tahliye denetlenir:";

// ---- commands of later work: what the user can do instead ----
inline constexpr std::string_view SONRA_MEVZUAT =
    "Mevzuat sorularını henüz yanıtlayamıyorum; hesap hakkında 'koşullu ne zaman?', 'gerekçe' veya 'uyarılar' "
    "yazabilirsiniz.";
inline constexpr std::string_view SONRA_BELGE =
    "Belge hakkındaki bu soruyu henüz yanıtlayamıyorum; 'ilamlar' tablosunu ilk yorumda, tarihleri 'koşullu ne "
    "zaman?' ya da 'özet' yazarak görebilirsiniz.";
inline constexpr std::string_view SONRA_GERI_BILDIRIM =
    "Geri bildirim listesini henüz gösteremiyorum; kayıtlı geri bildirimler bilgisayarınızdaki geri_bildirim "
    "klasöründe durur.";
inline constexpr std::string_view SONRA_SANAL =
    "Sanal müddetname formunu henüz dolduramıyorum; müddetnameyi PDF, UDF ya da görüntü olarak ekleyin.";

// ---- intake ----
inline constexpr std::string_view BELGE_OKUNAMADI = "Belge okunamadı: {}";
// Used twice during intake: when the path is not a regular file at the start, and when reading
// reports DosyaYok afterwards, for instance because the file disappeared in between.
inline constexpr std::string_view DOSYA_BULUNAMADI = "Dosya bulunamadı: {}";
// First the shown name, then the reason returned by muddetname_degil. The reason is a sentence of
// its own, so the template puts no full stop after it.
inline constexpr std::string_view EKLENMEDI = "'{}' eklenmedi. {}";
// Added on a line of its own only when a document is loaded, to make clear that the refusal did
// not remove it.
inline constexpr std::string_view ONCEKI_KALIYOR = "(Önceki belge '{}' yüklü kalmaya devam ediyor.)";
// Ends with a colon because the findings follow as indented lines; ESKI_TIP_SON closes the list
// after an empty line.
inline constexpr std::string_view ESKI_TIP_EKLENDI =
    "'{}' eklendi: ESKİ TİP müddetname (Örnek:14). Bu biçim ayrı kuralla hesaplanır:";
inline constexpr std::string_view ESKI_TIP_SON =
    "Bu biçimde ilam tablosu, mahsup listesi ve DS/açık hesabı yoktur; yalnız şartla ve bihakkın tahliye denetlenir.";
// Shown after the first comment only when a snapshot of the earlier document exists. The quoted
// command is repeated in KARSILASTIR_ONCEKI_YOK, and both should name the same words.
inline constexpr std::string_view ONCEKI_SATIRI =
    "ℹ Önceki müddetname ('{}') de bu oturumda yüklüydü. Hangi tarihin neden değiştiğini görmek için 'önceki "
    "müddetnameyle karşılaştır' yazın.";
// Heading of the list that _yeniden_kontrol prints after each correction, one finding per line,
// indented by two spaces.
inline constexpr std::string_view KONTROLLER = "Kontroller:";

// ---- next step ----
inline constexpr std::string_view BELGE_YOK_ADIM =
    "Müddetname ekleyin ('Ekle' butonu veya dosya yolu) ya da bir soru sorun ('yardım').";
inline constexpr std::string_view DOGUM_YOK = "Belgede doğum tarihi okunamadı.";
inline constexpr std::string_view DOGUM_KUTU = "DOĞUM TARİHİ";
// The sample date is the same as in TARIH_BICIMI, the message for an unreadable birth date.
// GIRIS_SATIR and TARIH_BICIMI_GIRIS form the same kind of pair.
inline constexpr std::string_view DOGUM_SATIR = "Doğum tarihini yazın: GG.AA.YYYY (örn. 16.03.1989)";
inline constexpr std::string_view GIRIS_YOK = "Belgede cezaevine giriş tarihi okunamadı.";
inline constexpr std::string_view GIRIS_KUTU = "GİRİŞ TARİHİ";
inline constexpr std::string_view GIRIS_SATIR = "Giriş tarihini yazın: GG.AA.YYYY (örn. 11.06.2025)";
inline constexpr std::string_view MADDE_EKSIK = "MADDE EKSİK: {}. ilamda ({}) suç maddesi yazmıyor.";
inline constexpr std::string_view MADDE_NEDEN =
    "Neden önemli: KS oranı belgeden okundu ama suç TÜRÜ; DS hakkını (terör, cinsel, uyuşturucu istisnaları), açık "
    "kuruma ayrılmayı (Açık Yön. 8), Geçici 6 / Geçici 10 istisnalarını ve çocuk 7593 kataloğunu belirler.";
inline constexpr std::string_view MADDE_KUTU = "{}. İLAMIN SUÇ MADDESİ";
inline constexpr std::string_view MADDE_SATIR = "Maddeyi yazın (örn. 142/1 veya 191/1)";
// This choice corresponds to the field madde_gec: the missing marker is cleared and the article
// stays unknown. MADDE_HEPSI does the same for all such rows through madde_gec_hepsi.
inline constexpr std::string_view MADDE_GEC = "Madde bilinmeden 'Diğer suçlar' kuralıyla (belgedeki oranla) devam et";
inline constexpr std::string_view MADDE_HEPSI =
    "Maddesi yazmayan {} ilamın hepsi 'Diğer suçlar' kuralıyla hesaplansın (sonuç varsayıma bağlı olur)";
// Five slots: the number of rows concerned, then the number and description of the next one, and
// at the end the words for the assumed date with its source.
inline constexpr std::string_view SUC_EKSIK_COK =
    "SUÇ TARİHİ EKSİK: {} ilamda suç tarihi yazmıyor (sıradaki: {}. ilam {}; {} {} kullanıldı).";
inline constexpr std::string_view SUC_KAYNAK_DEFTER = "ilam defter yılının 01.01’i";
inline constexpr std::string_view SUC_KAYNAK_VARSAYILAN = "varsayılan tarih";
// The dash leads into the two bullet lines, and SUC_NEDEN_2 ends with a comma that SUC_NEDEN_3
// completes. The parts are only readable in this order.
inline constexpr std::string_view SUC_NEDEN_1 = "Neden önemli: infaz oranı ve rejimi SUÇ TARİHİNE göre belirlenir —";
inline constexpr std::string_view SUC_NEDEN_2 =
    "  • 28.06.2014 (6545 s.K. oran değişikliği), 30.03.2020 (7242: Geçici 6 lehe hükümler, DS, çocuk Geçici 6/4), "
    "31.07.2023 (Geçici 10: +3 yıl), 18.08.2026 (7593 çocuk istisnası),";
inline constexpr std::string_view SUC_NEDEN_3 =
    "  • tekerrür (önceki hükmün kesinleşmesinden sonra mı işlendi) ve suç tarihindeki yaş.";
inline constexpr std::string_view SUC_NEDEN_4 = "Yanlış varsayım KS, DS ve açık tarihlerini değiştirebilir.";
inline constexpr std::string_view SUC_KUTU = "{}. İLAMIN SUÇ TARİHİ";
inline constexpr std::string_view SUC_SATIR_COK = "{}. ilamın suç tarihini yazın: GG.AA.YYYY (sonra sıradaki sorulur)";
// Keeping the default leaves the date in the row as it is and only clears its missing marker; the
// slot shows which date that is. SUC_GEC_TEK offers the same when a single row is asked about.
inline constexpr std::string_view SUC_GEC_COK = "Bu ilam varsayılanla ({}) kalsın";
inline constexpr std::string_view SUC_HEPSI =
    "Eksik olanların hepsi varsayılanla hesaplansın (sonuç varsayıma bağlı olur)";
inline constexpr std::string_view EKSIK_GIRDI = "Hesap için eksik bilgi var: {}";
inline constexpr std::string_view EKSIK_KUTU = "EKSİK BİLGİYİ TAMAMLAYIN";
// Together with EKSIK_SATIR_2 this makes one sentence over two lines. The examples stand for the
// fields suc_tarihi and ceza, which _k_duzelt handles.
inline constexpr std::string_view EKSIK_SATIR_1 = "Satırı düzeltin, örn. '3. satır suç tarihi 25.06.2023'";
inline constexpr std::string_view EKSIK_SATIR_2 = "veya '2. satır cezası 1 yıl 8 ay'";
inline constexpr std::string_view SATIR_YOK =
    "Belgede hesaplanabilir ilam satırı bulamadım. Belge eski tip (madde/suç tarihi yazmayan) veya düşük "
    "çözünürlüklü bir tarama olabilir. UYAP'tan PDF/UDF olarak indirip tekrar ekleyin ya da 'okunamayanlar' yazarak "
    "okuyamadığım satırları görün.";
inline constexpr std::string_view SORUNLU = "Yukarıda ✗ işaretli sorunlar var.";
inline constexpr std::string_view SORUNLU_KUTU = "SORUNLU SATIRLAR";
inline constexpr std::string_view SORUNLU_SATIR = "Satırı düzeltin, örn. '2. satır cezası 1 yıl 8 ay'";
inline constexpr std::string_view SORUNLU_DEVAM = "Sorunlara rağmen yine de hesapla";
// The last slot takes a reason such as SUC_YIL, SUC_AY or SUC_YOK_NEDEN. These begin in lower case
// and have no full stop, because the template supplies it.
inline constexpr std::string_view SUC_TEK = "{}. ilam ({}): {}.";
inline constexpr std::string_view SUC_TEK_NEDEN =
    "Suç tarihi; oranı (28.06.2014), DS (30.03.2020) ve +3 yıl (31.07.2023) sınırlarını değiştirebilir.";
inline constexpr std::string_view SUC_YIL = "belgede suç tarihinin yalnız YILI yazıyor (01.01 varsayıldı)";
inline constexpr std::string_view SUC_AY = "belgede suç tarihinin yalnız AY/YILI yazıyor (ayın 1'i varsayıldı)";
inline constexpr std::string_view SUC_YOK_NEDEN =
    "ilam satırında suç tarihi yok (CEZA BİLGİLERİ'ndeki genel tarih kullanıldı)";
inline constexpr std::string_view SUC_SATIR_TEK = "Suç tarihini yazın: GG.AA.YYYY";
inline constexpr std::string_view SUC_GEC_TEK = "Varsayılanla ({}) devam et";
// Row number, article, its name and the crime date, in this order. The crime date is included
// because it is part of what makes the finality date matter.
inline constexpr std::string_view KESIN_GEREKLI = "{}. ilam ({} {}, suç {}) için KESİNLEŞME TARİHİ gerekli.";
inline constexpr std::string_view KESIN_KUTU = "{}. İLAMIN KESİNLEŞME TARİHİ";
inline constexpr std::string_view KESIN_SATIR = "Kesinleşme tarihini yazın: GG.AA.YYYY";
// Corresponds to the answer "bilinmiyor" in kesinlesme, which stores the day after the limit and
// marks the date as unknown.
inline constexpr std::string_view KESIN_BILMIYORUM = "Ana hesap +3 yılsız yapılsın, iki seçenek de gösterilsin";
inline constexpr std::string_view ONERI_KUTU = "ÖNERİ ONAYI";
inline constexpr std::string_view ONERI_SORU = "Yukarıdaki öneriyi (mükerrirlik vb.) kabul ediyor musunuz?";
// The two labels match the two outcomes of the question: after acceptance _girdi applies the
// proposals to the rows, after refusal it leaves the rows as the document has them.
inline constexpr std::string_view ONERI_EVET = "Öneri uygulansın";
inline constexpr std::string_view ONERI_HAYIR = "Belgedeki haliyle hesaplansın";
// Both slots take the same number, the sum of the supervision days in the document. The second
// sentence says that these days are deducted whatever the answer about a violation is.
inline constexpr std::string_view IHLAL_METIN =
    "Mahsupta 'Denetimde geçen süre' var ({} gün): hükümlü daha önce DS'ye çıkmış. Her iki durumda da {} gün DS "
    "hakkından düşülür; ihlal edilen dosyalardan ise DS'ye çıkılamaz.";
inline constexpr std::string_view IHLAL_KUTU = "DS İHLALİ";
inline constexpr std::string_view IHLAL_SORU = "DS'yi İHLAL ettiği dosyalar var mı?";
// The numbers may be separated by commas with or without spaces; repeated ones count once.
inline constexpr std::string_view IHLAL_SATIR = "Varsa ilam numaralarını yazın, örn. 'ihlal 1,2,3'";
inline constexpr std::string_view IHLAL_YOK_SECENEK = "İhlal edilen dosya yok";
// When the document itself shows a violation: its lines are quoted and each ilam gets a button.
inline constexpr std::string_view IHLAL_BELGEDE = "Belgede ihlali gösteren satırlar:";
inline constexpr std::string_view IHLAL_ILAM_SECENEK = "{}. ilamda DS ihlal edildi";
inline constexpr std::string_view TEKERRUR_1 =
    "TEKERRÜRE ESAS CEZA BİLİNMİYOR: {}. ilam ({}) 1. kez mükerrir, ama belgede tekerrüre esas alınan (önceki) "
    "cezanın miktarı yazmıyor.";
// The smaller of (a) and (b) applies. For 900 days at a normal rate of 1/2, (a) is 600. With an
// earlier sentence of 100 days (b) is 450 + 100 = 550 and applies; with 200 days it is 650, so (a)
// remains the limit.
inline constexpr std::string_view TEKERRUR_2 =
    "Neden önemli: 5275 md. 108/2 — tekerrür nedeniyle KS süresine eklenen kısım, tekerrüre esas cezanın en "
    "ağırından fazla olamaz. Yani bu ilamın KS süresi şu ikisinden KÜÇÜĞÜDÜR (hükümlü lehine):";
inline constexpr std::string_view TEKERRUR_3 = "  (a) ceza × 2/3 (mükerrir oranı)";
inline constexpr std::string_view TEKERRUR_4 = "  (b) ceza × normal oran (örn. 1/2) + tekerrüre esas ceza";
inline constexpr std::string_view TEKERRUR_5 =
    "Miktarı yazarsanız ikisini hesaplayıp hangisinin lehe olduğunu gösteririm.";
inline constexpr std::string_view TEKERRUR_KUTU = "{}. İLAMIN TEKERRÜRE ESAS CEZASI";
// The examples cover what tekerrur_esas can convert: years, months and days. "300 gün" stays 300,
// whereas years and months depend on the day lengths in the rules.
inline constexpr std::string_view TEKERRUR_SATIR =
    "Tekerrüre esas cezayı yazın, örn. '2 yıl', '1 yıl 3 ay', '300 gün'";
// Choosing this sets only the marker that the question was asked. No amount is stored, which is
// why the label announces that the limit is not checked.
inline constexpr std::string_view TEKERRUR_GEC =
    "Bilinmeden devam (2/3 uygulanır, 108/2 sınırı kontrol edilmez — uyarı verilir)";
inline constexpr std::string_view YONTEM_KUTU = "HESAPLAMA YÖNTEMİ";
// States why the choice matters: rounding and the way rows are joined can move the result by a few
// days. The details are in the hints of YONTEM_SECENEKLERI.
inline constexpr std::string_view YONTEM_ACIKLAMA =
    "Koşullu salıverme süresi her ilam için cezanın oranla çarpılmasıyla bulunur; küsuratlı (yarım gün gibi) "
    "sonuçların nasıl yuvarlanacağı ve ilamların nasıl birleştirileceği yönteme göre değişir. Sonuç birkaç gün "
    "oynayabilir.";
inline constexpr std::string_view YONTEM_SORU = "Hangi hesaplama yöntemi kullanılsın?";
inline constexpr std::string_view GERI_SAYIM_KUTU = "GERİ SAYIM";
inline constexpr std::string_view GERI_SAYIM_ACIKLAMA =
    "Denetimli serbestlik ve açık tarihleri koşullu salıverme tarihinden 'X yıl önce' diye bulunur. Bu yılların gün "
    "olarak mı takvim yılı olarak mı sayılacağı artık yıllarda 1 gün fark yaratır.";
inline constexpr std::string_view GERI_SAYIM_SORU =
    "Denetimli serbestlik ve açık tarihleri koşullu salıvermeden nasıl geri sayılsın?";

// Holds views, not copies, so the texts must outlive the entry; string literals do. ipucu explains
// the choice named by etiket.
struct KutuSecenegi {
    std::string_view komut, etiket, ipucu;
};
// Example for the first four: 101 days at 1/2 (50.5) and 100 days at 2/3 (66.67). Tefrik rounds
// each row down, 50 + 66 = 116; toplam adds first, 117.17, and gives 117. Two rows of 101 days,
// both at 1/2, give 100 by tefrik but 101 by rate group. The doubled braces are needed because
// std::array wraps a plain array.
inline constexpr std::array<KutuSecenegi, 5> YONTEM_SECENEKLERI = {{
    {"1", "Tefrik (her dosya ayrı, küsurat aşağı)",
     "Her ilamın koşullu salıverme süresi ayrı hesaplanır ve küsuratı o ilamda aşağı atılır, sonra toplanır. Birden "
     "çok ilamda atılan küsuratlar hükümlü lehine birikir. Uygulamada en yaygın yöntem."},
    {"2", "Toplam (küsurat en sonda)",
     "Bütün ilamların koşullu salıverme süreleri küsuratlarıyla birlikte toplanır, küsurat en sonda bir kez aşağı "
     "atılır. Tek ilamda tefrikle aynı sonucu verir."},
    {"3", "Artık yıl (takvim yılı)",
     "Süreler gün sayısı yerine takvim üzerinde yıl ve ay olarak ileri sayılır; araya giren 29 Şubat'lar hesaba "
     "kendiliğinden girer."},
    {"4", "Oran grubu (aynı oranlı cezalar toplanır)",
     "Aynı orana (ör. 1/2, 2/3) tabi cezalar kendi aralarında toplanır, küsurat her oran grubunda bir kez aşağı "
     "atılır."},
    {"5", "Hepsini karşılaştır, hükümlü lehine olanı göster",
     "Dört yöntemle de hesaplanır; en erken tarihi veren (hükümlü lehine) yöntem gösterilir ve hangisinin "
     "müddetnameyle aynı olduğu belirtilir. Müddetnamenin hangi yöntemle yapıldığını bilmiyorsanız seçin."},
}};
// One year back from 10.07.2028 crosses 29.02.2028: the calendar gives 10.07.2027, 365 days give
// 11.07.2027, and the first choice takes the earlier, 10.07.2027. Without a leap day in between,
// all three agree.
inline constexpr std::array<KutuSecenegi, 3> GERI_SAYIM_SECENEKLERI = {{
    {"1", "Hükümlü lehine (365 gün ve takvim yılı hesaplanır, erken olan alınır)",
     "İki yolla da geri sayılır, hükümlü için erken olan tarih alınır. Arada artık yıl (29 Şubat) varsa iki yol 1 "
     "gün fark eder; fark yoksa sonuç aynıdır."},
    {"2", "365 gün × yıl",
     "Her yıl 365 gün sayılarak geri gidilir (ör. 4 yıl = 1460 gün). Artık yıl varsa takvim yılından 1 gün geç bir "
     "tarih verebilir."},
    {"3", "Takvim yılı",
     "Takvim üzerinde yıl geri gidilir (ör. 10.07.2030'dan 1 yıl önce = 10.07.2029). Araya 29 Şubat girerse o yıl "
     "366 gün sayılmış olur."},
}};

// ---- handlers of the next step ----
inline constexpr std::string_view ONCE_YUKLEYIN = "Önce bir müddetname yükleyin.";
inline constexpr std::string_view ONCE_EKLEYIN = "Önce bir müddetname ekleyin.";
inline constexpr std::string_view TARIH_BICIMI = "Tarihi GG.AA.YYYY biçiminde yazın (örn. 16.03.1989).";
// The slot repeats the value as the user typed it, not a reformatted date.
inline constexpr std::string_view DOGUM_GIRILDI = "Doğum tarihi {} olarak girildi.";
inline constexpr std::string_view ONERI_KABUL = "Öneri kabul edildi.";
inline constexpr std::string_view ONERI_RED =
    "Öneri reddedildi; satırlar belgede yazdığı gibi hesaplanacak (müddetnameyle fark DENETİM BULGUSU olarak "
    "raporlanacak).";
inline constexpr std::string_view TAMAM_KISA = "Tamam.";
// For the list of violated rows; the slot is the number of rows. SATIR_NO_ARALIGI says the same
// for a correction, where a single number is expected.
inline constexpr std::string_view SATIR_ARALIGI = "Satır numaraları 1 ile {} arasında olmalı.";
// The numbers appear in the order they were typed, without repeats: "3,1,3" is reported as "3, 1".
inline constexpr std::string_view IHLAL_ISARETLENDI = "DS ihlali: {}. satır(lar) işaretlendi.";
inline constexpr std::string_view IHLAL_YOK_KAYIT = "DS ihlali yok olarak kaydedildi.";
inline constexpr std::string_view IHLAL_SOR_1 =
    "Denetimli serbestliği İHLAL ettiği dosyalar hangileri? Birden fazla seçebilirsiniz.";
// Number, article, its name and the crime date; a missing date is shown as a question mark.
// IHLAL_SOR_ISARET is attached to the same line, hence its leading spaces.
inline constexpr std::string_view IHLAL_SOR_SATIR = "  {}) {} {} · suç {}";
inline constexpr std::string_view IHLAL_SOR_ISARET = "   ← şu an İHLAL";
inline constexpr std::string_view IHLAL_SOR_2 =
    "Numaraları yazın (örn. '1, 3, 5' veya 'ihlal 1,3,5'); ihlal yoksa 'ihlal yok'.";
inline constexpr std::string_view IHLAL_SOR_3 =
    "İhlal edilen dosyaların koşullusu kurumda çekilir; DS yeni (ihlal edilmeyen) dosyalardan hesaplanır, daha önce "
    "denetimde geçen günler DS hakkından düşülür.";
// Six slots in fixed order: the method, its KS and the document's, its hakederek and the
// document's, and last the methods that do match. Swapping the two date pairs would not be noticed
// by the compiler.
inline constexpr std::string_view HATIRLATMA =
    "HATIRLATMA: Seçtiğiniz '{}' yöntemiyle müddetname TUTMUYOR (robot KS {} / belge {}; hakederek {} / belge {}). "
    "Belge şu yöntemle tutuyor: {}.";
inline constexpr std::string_view HATIRLATMA_2 =
    "Seçiminizle devam ediyorum; değiştirmek isterseniz yöntemi yeniden seçin (örn. 'tefrik', 'toplam', 'artık yıl').";
// Stands alone in place of HATIRLATMA when no method matches either date, so it names no
// alternative.
inline constexpr std::string_view HIC_TUTMUYOR =
    "BİLGİ: Müddetnamedeki tarihler robotun HİÇBİR yöntemiyle tam tutmuyor; seçiminizle devam ediyorum, farklar "
    "sonuçta gösterilecek.";
inline constexpr std::string_view KARSILASTIR_BELGE_YOK = "Önce iki müddetnameyi ekleyin ('⇄ Karşılaştır' sekmesi).";
// Given both when there is no earlier snapshot and when the current document yields none, as with
// an old-type document.
inline constexpr std::string_view KARSILASTIR_ONCEKI_YOK =
    "Bu oturumda karşılaştırılacak önceki bir müddetname yok. Eski müddetnameyi ekleyin, ardından yenisini ekleyin ve "
    "'önceki müddetnameyle karşılaştır' yazın (iki belge de bu oturumda yüklenmeli).";

// ---- answers to the next-step questions about one row ----
inline constexpr std::string_view TARIH_ARALIGI = "Tarih 01.01.1900 ile bugün ({}) arasında olmalı.";
inline constexpr std::string_view SATIR_NO_ARALIGI = "Satır numarası 1 ile {} arasında olmalı.";
// Shared by the crime date and the finality date of a row, so it carries no sample date that would
// fit only one of them.
inline constexpr std::string_view TARIH_BICIMI_KISA = "Tarihi GG.AA.YYYY biçiminde yazın.";
inline constexpr std::string_view TARIH_BICIMI_GIRIS = "Tarihi GG.AA.YYYY biçiminde yazın (örn. 11.06.2025).";
inline constexpr std::string_view SUC_HEPSI_GECILDI =
    "Suç tarihi eksik {} ilamın HEPSİ varsayılan tarihle hesaplanacak (sonuç bu varsayıma bağlıdır; gerçek tarihleri "
    "öğrenince düzeltin).";
inline constexpr std::string_view TEKERRUR_GECILDI =
    "{}. ilam: tekerrüre esas ceza bilinmeden devam ediliyor (ceza × 2/3; 108/2 sınırı kontrol edilemedi).";
inline constexpr std::string_view TEKERRUR_BICIMI =
    "Tekerrüre esas cezayı '2 yıl', '1 yıl 3 ay' veya '300 gün' biçiminde yazın; bilmiyorsanız 'geç'.";
inline constexpr std::string_view TEKERRUR_GIRILDI =
    "{}. ilam: tekerrüre esas ceza {} gün olarak girildi (108/2 sınırı uygulanacak).";
// First the count, then the row numbers: rows 2 and 5 without an article give "2" and "2, 5".
inline constexpr std::string_view MADDE_HEPSI_GECILDI =
    "Maddesi yazmayan {} ilam ({}) madde bilinmeden ('Diğer suçlar' kuralı, belgedeki oranla) hesaplanıyor; sonuç bu "
    "varsayıma bağlıdır.";
inline constexpr std::string_view MADDE_GECILDI =
    "{}. ilam maddesi bilinmeden ('Diğer suçlar' kuralı, belgedeki oranla) devam ediliyor.";
inline constexpr std::string_view MADDE_BICIMI = "Maddeyi '142/2-h' biçiminde yazın.";
inline constexpr std::string_view CEZA_BICIMI = "Ceza süresini '1 yıl 8 ay 25 gün' biçiminde yazın.";
// Lists the same four rates that oran compares against; a rate added there has to be named here
// too.
inline constexpr std::string_view ORAN_BICIMI = "Oran 1/1, 1/2, 2/3 veya 3/4 olmalı.";
// Used as a value inside another message, so it starts in lower case and has no full stop. The
// slot takes the limit itself, while the row stores the following day.
inline constexpr std::string_view KESIN_BILINMIYOR_METNI =
    "bilinmiyor — ana hesapta {} sonrası kabul edildi (+3 yıl uygulanmaz); hesapta iki seçenek de gösterilecek";
inline constexpr std::string_view KULLANICI_DUZELTTI = "kullanıcı düzeltti: {} = {}";
inline constexpr std::string_view SATIR_DUZELTILDI = "{}. satır düzeltildi ({} → {}).";
inline constexpr std::string_view ALAN_GIRILDI = "{} {} olarak girildi.";
// Takes the same label and date as ALAN_GIRILDI but goes into the document's notes, so the record
// shows that the value came from the user and was not read.
inline constexpr std::string_view ALAN_GIRILDI_NOT = "{} kullanıcı tarafından girildi: {}";

}  // namespace kovelti
