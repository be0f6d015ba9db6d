// Days of supervised release that ended in a violation, read from the credit
// lines, and whether the rule set takes them off the credit.
#include "application/belge/belge_isle.hpp"
#include "domain/hesap/hesap_bolum_oku.hpp"

namespace kovelti {

int ds_ihlal_ham_gunu(const Muddetname& md) {
    int toplam = 0;
    for (const auto& s : md.mahsuplar)
        // Normalised text: "İHLAL", "ihlal" and an OCR "IHLAL" all match.
        if (_norm(s.tur).find("DENETIM") != std::string::npos && _norm(s.ham).find("IHLAL") != std::string::npos)
            toplam += s.gun;
    return toplam;
}

int ds_ihlal_gunu(const Muddetname& md, const KuralSeti& kurallar) {
    const int ham = ds_ihlal_ham_gunu(md);
    if (ham == 0) return 0;
    return bolum::bayrak(kurallar.ds_105A, "ihlal_suresi_sayilmaz", "ds_105A") ? ham : 0;
}

}  // namespace kovelti
