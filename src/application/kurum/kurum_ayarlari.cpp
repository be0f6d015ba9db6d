// The settings table as the settings window and the applied-settings line show it.
#include "application/kurum/kurum_ayarlari.hpp"

namespace kovelti {

// The deger texts are keys: ayar_adi and the session's check compare saved values with them
// exactly, so a renamed key turns an already saved choice into an unlisted one. The number closing
// each row is secenek_sayisi and must equal the options written above it. The loops stop there, so
// an option added without raising it is never found, and a count set too high lets the blank
// places take part. A row has room for five options, which "yontem" already fills; a sixth needs a
// larger array in KurumAyari.
const std::array<KurumAyari, 5> AYARLAR = {{
    {"yontem",
     "Hesaplama yöntemi",
     "Koşullu salıverme süresindeki küsuratların nasıl yuvarlanacağı ve ilamların nasıl birleştirileceği.",
     {{{"tefrik", "Tefrik (her dosya ayrı, küsurat aşağı)",
        "Her ilamın KS süresi ayrı hesaplanır, küsuratı o ilamda aşağı atılır. Uygulamada en yaygın yöntem."},
       {"toplam", "Toplam (küsurat en sonda)", "Bütün ilamlar küsuratıyla toplanır, küsurat en sonda bir kez atılır."},
       {"artik_yil", "Artık yıl (takvim yılı)", "Süreler takvim üzerinde ileri sayılır; 29 Şubat'lar kendiliğinden girer."},
       {"oran_grubu", "Oran grubu", "Aynı oranlı cezalar toplanır, küsurat her oran grubunda bir kez atılır."},
       {"karsilastir", "Hepsini karşılaştır, lehe olanı göster",
        "Dört yöntemle hesaplanır, hükümlü lehine olan gösterilir ve müddetnameyle aynı olan belirtilir."}}},
     5},
    {"geri_sayim",
     "Geri sayım",
     "Denetimli serbestlik ve açık tarihleri koşullu salıverme tarihinden geriye sayılırken yılın gün mü takvim mi "
     "sayılacağı (artık yıllarda 1 gün fark eder).",
     {{{"lehe", "Hükümlü lehine (ikisinden erken olan)", "365 gün ve takvim yılı hesaplanır, erken olan alınır."},
       {"gun", "365 gün × yıl", "Her yıl 365 gün sayılarak geri gidilir."},
       {"takvim", "Takvim yılı", "Takvim üzerinde yıl geri gidilir (10.07.2030 → 10.07.2029)."}}},
     3},
    {"acik_sayim",
     "Açığa ayrılma — mahsup sayımı (Açık Yön. 6/1-a)",
     "Açığa ayrılma şartındaki süreye, önceden kurumda geçen sürenin hangi kısmı sayılsın.",
     {{{"kapali", "Yalnız kapalı cezaevi ve tutukluluk", "Açık cezaevi ve gözaltı sayılmaz."},
       {"tum", "Bütün mahsup (gözaltı dahil)", "Mahsuptaki her süre sayılır."},
       {"kurum", "Kapalı + açık cezaevi + tutukluluk (gözaltı hariç)",
        "Kurumda fiilen geçen her süre sayılır; gözaltı kurum dışı olduğu için sayılmaz."}}},
     3},
    {"gm10_kapali_sayim",
     "GM 10/6 — kapalı süre sayımı",
     "Geçici madde 10/6'daki 'üç ayını bu kurumlarda' şartı nasıl sayılsın. Açıkta geçen süre bu şarta sayılmaz.",
     {{{"son_giris", "Son girişten itibaren", "Yalnız son cezaevine girişten sonra kapalıda geçen süre sayılır."},
       {"onceki_dus", "Önceki kapalı süreler de sayılır", "Mahsuptaki önceki kapalı süreler şarttan düşülür."}}},
     2},
    {"onda_bir_yuvarlama",
     "105/A-1 onda bir küsuratı",
     "04.06.2025 ve sonrası suçlarda DS'ye ayrılmadan önce KS süresinin en az onda biri kurumda geçmeli; küsurat:",
     {{{"yukari", "Yukarı yuvarla (kanun lafzı 'en az')", "18,2 gün → 19 gün."},
       {"asagi", "Aşağı yuvarla (Bakanlık açıklaması)", "18,2 gün → 18 gün."}}},
     2},
}};

// The match is exact and case-sensitive. The pointer leads into the constant table, so callers
// neither free it nor lose it, but must test it for null.
const KurumAyari* kurum_ayari(std::string_view anahtar) {
    for (const auto& a : AYARLAR)
        if (a.anahtar == anahtar) return &a;
    return nullptr;
}

std::string ayar_adi(std::string_view anahtar, std::string_view deger) {
    const KurumAyari* a = kurum_ayari(anahtar);
    if (!a) return std::string(deger);
    // Stopping at secenek_sayisi keeps the blank places out. "gm10_kapali_sayim" has two options
    // and three blanks; with a full scan an empty deger would match the first blank and give an
    // empty name instead of the text below. With "geri_sayim" and "gun" the second option matches
    // and its name is returned.
    for (std::size_t i = 0; i < a->secenek_sayisi; ++i)
        if (a->secenekler[i].deger == deger) return std::string(a->secenekler[i].ad);
    return "her seferinde sor";
}

}  // namespace kovelti
