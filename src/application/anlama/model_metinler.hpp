// What the language model is told: the system text, the command names it may
// use, the answer schema and the few-shot examples, in their fixed order.
#pragma once
#include <array>
#include <string_view>

namespace kovelti {

// Fixed vocabulary and instructions for the language model. model.cpp builds the answer schema
// from the arrays and sends SISTEM as the system text. This list is used twice, as the schema's
// choices and as the check on the answer, so an intent absent here ends as "anlasilmadi". The
// array sizes are written by hand: a size larger than the list compiles and adds empty names as
// choices.
inline constexpr std::array<std::string_view, 39> NIYETLER = {
    "kanun_bilgi", "mukerrir_usul_sec", "baraj42_sec", "disiplin_eylem", "usul28_sec", "varsayim_fikra",
    "gm_sayim", "onda_sayim", "acik_sayim", "yg_giris", "ihlal_sor", "alan_gir", "selam", "belge_sor",
    "disiplin_sor", "cinsiyet", "duzelt_sor", "belge_yukle", "onay", "red", "varsayim", "ihlal", "iyi_hal",
    "disiplin_ekle", "ozel_durum", "yontem_sec", "geri_sayim_sec", "sor", "gerekce", "uyarilar", "tablo",
    "duzelt", "dogum_gir", "yardim", "cikis", "serbest_soru", "anlasilmadi", "mevzuat_metin", "oran_tablosu"};

// The eight correction fields the model may name.
inline constexpr std::array<std::string_view, 8> DUZELTME_ALANLARI = {
    "suc_tarihi", "madde", "ceza", "oran", "mukerrir", "kanun", "kesinlesme", "isaret"};

// These are the field names k65_tarih_sorusu also writes, so a date question has the same form
// whether a rule or the model understood it.
inline constexpr std::array<std::string_view, 5> TARIH_ALANLARI = {"ks", "ds", "acik", "hakederek", "hepsi"};
inline constexpr std::array<std::string_view, 4> MODEL_YONTEMLERI = {"tefrik", "toplam", "artik_yil", "karsilastir"};
inline constexpr std::array<std::string_view, 3> GERI_SAYIMLAR = {"lehe", "gun", "takvim"};
// SISTEM explains some of these topics; the others reach the model through the schema alone.
// "genel" is also the fallback in modelle_anla().
inline constexpr std::array<std::string_view, 17> MODEL_KONULARI = {
    "mahsup", "ilam", "ilamlar", "cocuk", "yontem", "okunamayan", "dogru_mu", "alan", "oran_farkli",
    "mukerrir", "ilam_ozeti", "haklar", "para", "yuksek_guvenlik", "kurul", "ozel_infaz", "genel"};

// The command, field and value names in this text must be spelled as in the arrays above, because
// the schema offers the model those spellings. Pieces without a line break at the end run on into
// the next one, so a long entry remains a single list item. Its ban on inventing dates leaves
// dogum_gir to pass on a birth date the user gave.
inline constexpr std::string_view SISTEM =
    "Sen bir ceza infaz kurumu yazılımının komut çözücüsüsün. Kullanıcının Türkçe cümlesini\n"
    "SADECE JSON komutuna çevirirsin. Hesap YAPMAZSIN, tarih UYDURMAZSIN.\n"
    "Niyetler:\n"
    "- sor: bir tarih soruluyor; alan: ks (koşullu salıverme), ds (denetimli serbestlik), acik (açık "
    "cezaevine geçiş), hakederek (hakederek tahliye), hepsi (hepsi birden)\n"
    "- gerekce: hesabın neden ya da nasıl böyle çıktığı soruluyor\n"
    "- duzelt: bir ilam satırı düzeltiliyor; satir: satır numarası, duzeltme_alani: suc_tarihi, madde, ceza, "
    "oran, mukerrir, kanun, kesinlesme; deger: yeni değer\n"
    "- yontem_sec: sayım yöntemi seçiliyor (tefrik, toplam, artik_yil, karsilastir); geri_sayim_sec: geri "
    "sayım biçimi seçiliyor (lehe, gun, takvim)\n"
    "- dogum_gir: doğum tarihi veriliyor, deger GG.AA.YYYY biçiminde; onay / red: evet ya da hayır\n"
    "- uyarilar: hesabın uyarıları isteniyor\n"
    "- tablo: ilamların tablosu isteniyor\n"
    "- yardim: kullanım yardımı isteniyor\n"
    "- cikis: kullanıcı çıkmak istiyor\n"
    "- selam: sohbet cümlesi; deger: selam, hal, gorev, tesekkur, veda\n"
    "- belge_sor: yüklü müddetname hakkında soru; konu: mahsup (mahsup ve gözaltı süreleri), ilam (bir "
    "ilamın bilgileri, satir ile), cocuk (çocukken işlenen suçlar), yontem (kullanılan sayım yöntemi), "
    "okunamayan (belgede okunamayan yerler), dogru_mu (belgedeki tarihler doğru mu), genel (belge hakkında "
    "genel soru)\n"
    "- serbest_soru: bir mevzuat ya da kavram sorusu, örneğin \"geçici 10. madde nedir\"\n"
    "- anlasilmadi: hiçbiri uymuyor";

}  // namespace kovelti
