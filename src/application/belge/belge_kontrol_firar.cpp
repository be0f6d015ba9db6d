// Escapes in the check: the ones whose education-house question is open, and a
// single escape whose kind (closed or open institution) decides the open transfer.
#include "application/belge/belge_kontrol_ic.hpp"

namespace kovelti::kontrol_ic {

void firar_bulgulari(BelgeSonucu& bs) {
    const FirarOzeti oz = firar_bilgisi(bs.md, bs.md.egitimevi_bildirimi);
    std::string liste;
    for (const auto& o : oz.belirsiz)
        if (o.tarih && o.yas)
            liste += (liste.empty() ? "" : ", ") + std::to_string(*o.yas) + " yaşında (" + tr(o.tarih) + ")";
    // An undecided event without a date or age cannot be named; the question is asked once one can.
    if (!liste.empty())
        bulgu_ekle(bs, UYARI, "Firar tarihinde hükümlü " + liste +
                                  ": çocuk EĞİTİMEVİNDE iken firar ettiyse açığa ayrılma engeli değildir. "
                                  "Eğitimevindeyse 'firar eğitimevinden' yazın, değilse 'firar eğitimevi değil' yazın.");
    if (oz.sayi == 1 && oz.kapali.empty())
        bulgu_ekle(bs, UYARI,
                   "Belgede 1 firar kaydı var. Kapalı kurumdan firar ise Açık Yön. 8/2-c gereği açığa AYRILAMAZ; "
                   "açıktan ilk firar ise hücre cezası kaldırılınca yeniden ayrılabilir (13/2). Hangisi? "
                   "('kapalıdan firar' / 'açıktan ilk firar')");
}

}  // namespace kovelti::kontrol_ic
