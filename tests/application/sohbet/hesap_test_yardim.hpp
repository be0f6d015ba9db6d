// Leads a loaded test document through the next-step questions to a calculation,
// answering each with a fixed choice, and reads the panel and report data back.
#pragma once
#include <string>
#include <vector>

#include "application/sohbet/sohbet_test_yardim.hpp"

namespace kovelti::test {

inline std::filesystem::path sohbet_belgesi(const std::string& ad) {
    return std::filesystem::path(KOVELTI_TEST_VERI) / "sohbet" / ad;
}

inline Komut yontem_komutu(const std::string& yontem) {
    Komut k = komut("yontem_sec");
    k.yontem = yontem;
    return k;
}
inline Komut geri_sayim_komutu(const std::string& g) {
    Komut k = komut("geri_sayim_sec");
    k.geri_sayim = g;
    return k;
}
inline Komut sor(const std::string& alan) {
    Komut k = komut("sor");
    k.alan = alan;
    return k;
}

// Answers the questions of the next step until a result is stored (or a counting
// question is pending); returns the last reply.
inline std::string sonuca_kadar(Oturum& o, const std::string& yontem = "tefrik", const std::string& geri = "lehe") {
    std::string cevap;
    for (int i = 0; i < 10 && !o.sonuc; ++i) {
        const std::string b = o.bekleyen.value_or("");
        if (b == "yontem") cevap = o.komut_isle(yontem_komutu(yontem));
        else if (b == "geri_sayim") cevap = o.komut_isle(geri_sayim_komutu(geri));
        else if (b == "onay") cevap = o.komut_isle(komut("onay"));
        else if (b == "ihlal") cevap = o.komut_isle(komut_deger("ihlal", ""));
        else if (b.rfind("kesinlesme:", 0) == 0) cevap = o.komut_isle(duzeltme(std::stoi(b.substr(11)), "kesinlesme", "bilmiyorum"));
        else if (b.rfind("tekerrur_esas:", 0) == 0) cevap = o.komut_isle(duzeltme(std::stoi(b.substr(14)), "tekerrur_esas_gec"));
        else if (b.empty()) cevap = o.mesaj("devam");
        else break;
    }
    return cevap;
}

inline std::vector<std::string> anahtarlar(const Json& j) {
    std::vector<std::string> a;
    for (auto it = j.begin(); it != j.end(); ++it) a.push_back(it.key());
    return a;
}

// The text after the last box title line starting with `baslik`, to the end.
inline std::string kutu(const std::string& cevap, const std::string& baslik) {
    const auto p = cevap.rfind(baslik);
    return p == std::string::npos ? std::string() : cevap.substr(p);
}

}  // namespace kovelti::test
