// The fixed texts of the printed reports (titles, sections, table headers,
// notes and footers); "{}" marks a value filled in order.
#pragma once
#include <string_view>

namespace kovelti::pdf_metin {

// The check-and-calculation sheet.
inline constexpr std::string_view BELGE_BASLIGI = "Kovelti — Müddetname Denetim ve Hesap Tablosu";
inline constexpr std::string_view YAZAR = "Kovelti";
inline constexpr std::string_view BASLIK = "MÜDDETNAME DENETİM VE HESAP TABLOSU";
inline constexpr std::string_view BASLIK_SANAL = "SANAL MÜDDETNAME — HESAP TABLOSU";
// States that the sheet does not replace the official document. The virtual variant below and
// K_SON_NOT repeat this, so a change of wording concerns all three.
inline constexpr std::string_view ALT_BASLIK =
    "(Kovelti ile hazırlanmıştır — resmî müddetname yerine geçmez, denetim ve kontrol amaçlıdır)";
inline constexpr std::string_view ALT_BASLIK_SANAL =
    "(Kovelti ile elle girilen bilgilerden hazırlanmıştır — resmî müddetname yerine geçmez, ön hesap ve kontrol "
    "amaçlıdır)";
// Has no mark to fill, unlike the document variant below, which takes one value.
inline constexpr std::string_view KAYNAK_SANAL = "Kaynak: bilgiler elle girildi";
inline constexpr std::string_view KAYNAK_BELGE = "Kaynak belge: {}";
// Begins with its own spaces and dot, so it can follow another text on the same line. The first
// mark is the issue date, the second the rule version.
inline constexpr std::string_view DUZENLENME = "   ·   Düzenlenme: {}   ·   Kural sürümü: {}";
inline constexpr std::string_view HUKUMLU_BILGILERI = "HÜKÜMLÜ BİLGİLERİ";
inline constexpr std::string_view CEZA_BILGILERI = "CEZA BİLGİLERİ";
inline constexpr std::string_view ORAN_SANAL = "Oran (Kovelti)";
inline constexpr std::string_view ORAN_BELGE = "Oran belge / Kovelti";
inline constexpr std::string_view DS_IHLALI = "DS İHLALİ";
// The dot after the mark makes an ordinal: 2 gives "2. kez mükerrir".
inline constexpr std::string_view KEZ_MUKERRIR = "{}. kez mükerrir";
inline constexpr std::string_view PARA_106_9 = "106/9 para cezasından";
inline constexpr std::string_view DUZELTILDI = "düzeltildi";
inline constexpr std::string_view COCUK = "ÇOCUK";
inline constexpr std::string_view YETISKIN = "yetişkin";
// The mark takes a count of entries, not a list of them.
inline constexpr std::string_view KIRMIZI_SATIRLAR =
    "Kırmızı satırlar: denetimli serbestliği İHLAL edilen dosyalar ({} ilam) — bu dosyaların koşullusu kurumda "
    "çekilir, DS diğer dosyalardan hesaplanır.";
inline constexpr std::string_view MAHSUP_BILGILERI = "MAHSUP BİLGİLERİ";
inline constexpr std::string_view TOPLAM = "TOPLAM";
inline constexpr std::string_view HESAP_SONUCLARI = "HESAP SONUÇLARI";
// The number of methods is written out as a word ("üç"), so it must be edited by hand if that
// number changes.
inline constexpr std::string_view YONTEM_SECILMEDI =
    "Hesap yöntemi henüz seçilmedi; aşağıda üç yöntemin ön hesabı vardır.";
// The years go in the second mark: filled with X and 3 it reads "X  (DS hakkı 3 yıl)".
inline constexpr std::string_view DS_HAKKI = "{}  (DS hakkı {} yıl)";
inline constexpr std::string_view HAKKI_YOK = "hakkı yok";
// A suffix with its own leading spaces: 1 gives "  (KS'den 1 yıl önce)" to follow a value
// directly.
inline constexpr std::string_view KS_DEN_ONCE = "  (KS'den {} yıl önce)";
inline constexpr std::string_view GEREKCELER = "YÖNTEMLERE GÖRE GEREKÇELER";
// This and the next suffix bring their own leading spaces, so they can be joined to a name, or to
// each other, without a separator.
inline constexpr std::string_view SECILEN_EKI = "  (seçilen)";
inline constexpr std::string_view LEHE_EKI = "  (hükümlü lehine)";
inline constexpr std::string_view MUDDETNAME_DENETIMI = "MÜDDETNAME DENETİMİ";
// A signed day count is always document − computed here, and new − old in the
// comparison; the column header says which.
inline constexpr std::string_view DENETIM_SONUC_BASLIGI = "Sonuç (belge − Kovelti)";
inline constexpr std::string_view KONTROLLER = "Kontroller";
inline constexpr std::string_view ROBOT_GEREKCESI = "ROBOTUN HESAP GEREKÇESİ";
inline constexpr std::string_view YONTEM_SATIRI = "Yöntem: {}";
inline constexpr std::string_view HESAPLAYAN = "Hesaplayan";
inline constexpr std::string_view KONTROL_EDEN = "Kontrol eden";
inline constexpr std::string_view IMZA = "Adı Soyadı / İmza";
inline constexpr std::string_view ALT_SOL = "Kovelti — infaz hesaplama ve müddetname denetim asistanı · İletişim: {}";
// "{n}" is the mark sayfa_cerceve replaces in the right-hand footer as each page ends; a plain
// "{}" would not be filled there.
inline constexpr std::string_view SAYFA = "Sayfa {n}";
// Six marks, filled strictly in order, with the SHA-256 value fifth and the production time last.
// Moving a label means reordering the values passed in.
inline constexpr std::string_view DENETIM_IZI =
    "Denetim izi: Kovelti {} · {} v{} · güncelleme {} · SHA-256 {} · üretim {}";
// A bare dash, distinct from K_YOK below, which spells out that an entry does not exist.
inline constexpr std::string_view YOK_DEGER = "—";

// The comparison of two müddetnames.
inline constexpr std::string_view K_BELGE_BASLIGI = "Kovelti — müddetname karşılaştırması";
inline constexpr std::string_view K_BASLIK = "MÜDDETNAME KARŞILAŞTIRMASI";
// Filled with the previous name, the new name and the production time, in that order.
inline constexpr std::string_view K_ALT_BASLIK = "Önceki: {}   ·   Yeni: {}   ·   Düzenlenme: {}";
// Previous birth date first, then the new one. The wording stays cautious: the documents "may not"
// belong to the same person.
inline constexpr std::string_view K_DOGUM_FARKLI =
    "⚠ Doğum tarihleri farklı ({} / {}): iki belge aynı hükümlüye ait olmayabilir.";
inline constexpr std::string_view K_NEDEN = "Neden değişti?";
// Printed in place of the reasons when their list is empty.
inline constexpr std::string_view K_HEPSI_AYNI = "İlamlar, toplam ceza, giriş ve mahsup aynı.";
// The full stop is part of the text, so the value should come without one.
inline constexpr std::string_view K_SONUC = "Sonuç: {}.";
inline constexpr std::string_view K_ILAMLAR = "İlamlar (önceki {} · yeni {})";
// Stands for a missing side in the entries table and for a missing range among the credits.
inline constexpr std::string_view K_YOK = "— yok —";
inline constexpr std::string_view K_GENEL = "Genel ve mahsup";
inline constexpr std::string_view K_TARIHLER = "Tarihler";
inline constexpr std::string_view K_FARK_BASLIGI = "Fark (yeni − önceki)";
inline constexpr std::string_view K_MUDDETNAMEDE = "MÜDDETNAMEDE YAZAN";
inline constexpr std::string_view K_HESAP = "KOVELTİ'NİN HESABI (tefrik, hükümlü lehine)";
// Fills a date the document itself does not give; the next text does the same for a date that
// could not be calculated.
inline constexpr std::string_view K_YAZMIYOR = "yazmıyor";
inline constexpr std::string_view K_HESAPLANAMADI = "hesaplanamadı";
// Also compared in code: genel_satiri leaves a row untinted only when its difference equals this
// constant.
inline constexpr std::string_view K_AYNI = "aynı";
// Ends with an arrow and a space because K_UYUMLU or K_UYUM_FARK is joined directly after it. The
// first mark stands mid-sentence, so its value is passed in lower case.
inline constexpr std::string_view K_UYUM = "Yeni müddetnamede {}: belgede {}, Kovelti {} → ";
inline constexpr std::string_view K_UYUMLU = "uyumlu.";
inline constexpr std::string_view K_UYUM_FARK = "{} gün fark — denetim ekranında inceleyin.";
inline constexpr std::string_view K_SON_NOT =
    "Kovelti tarihleri iki belge için de aynı yöntemle hesaplanmıştır; fark yöntemden değil belgeden kaynaklanır. "
    "Bu rapor resmî müddetname yerine geçmez.";
// The mark takes the contact text from the options.
inline constexpr std::string_view K_ALT_SOL = "Kovelti — müddetname karşılaştırması · İletişim: {}";

// The printable page.
inline constexpr std::string_view HTML_BASLIK = "Kovelti hesap tablosu";

}  // namespace kovelti::pdf_metin
