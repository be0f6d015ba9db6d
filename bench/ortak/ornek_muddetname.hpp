// A müddetname text of n ilam rows for the benchmarks: mixed articles and sentences,
// the printed KS ten days off so that the check runs its searches as on a faulty document.
#pragma once
#include <string>

namespace kovelti::bench {

inline std::string ornek_muddetname(int n) {
    static const char* maddeler[] = {"TCK 142/1-a", "TCK 86/1", "TCK 106/1", "TCK 188/3", "TCK 148/1"};
    std::string s =
        "T.C.\nANKARA CUMHURİYET BAŞSAVCILIĞI\nMÜDDETNAME\nAdı Soyadı : ALİ DEMİR\nDoğum Tarihi : 15.03.1990\n"
        "İLAM NO SUÇ TARİHİ MADDE CEZA İNFAZ TÜRÜ\n";
    int yil = 0, ay = 0;
    for (int i = 0; i < n; ++i) {
        const int y = 1 + i % 3, a = (i * 5) % 12;
        yil += y, ay += a;
        const char* madde = maddeler[i % 5];
        const bool uyusturucu = i % 5 == 3;
        s += "2021/" + std::to_string(i + 1) + " Ankara " + std::to_string(i % 9 + 1) + ". Asliye Ceza " +
             std::to_string(10 + i % 18) + ".0" + std::to_string(1 + i % 9) + ".2021 " + madde + " " +
             std::to_string(y) + " YIL " + std::to_string(a) + " AY 5275 S.K. 107 (" + (uyusturucu ? "3/4" : "1/2") +
             ")\n";
    }
    yil += ay / 12, ay %= 12;
    s += "CEZASI : " + std::to_string(yil) + " YIL " + std::to_string(ay) + " AY\n";
    s += "MAHSUPLAR\nGözaltı: 01.02.2022 - 03.02.2022 2 GÜN\nTutukluluk: 03.02.2022 - 05.06.2022 122 GÜN\n"
         "TOPLAM: 124 GÜN\nCezaevine Giriş Tarihi : 10.10.2022\nKoşullu Salıverilme Tarihi : 17.06.2030\n"
         "Hakederek Tahliye Tarihi : 07.06.2040\nNOT: Hükümlünün disiplin cezası yoktur.\n";
    return s;
}

}  // namespace kovelti::bench
