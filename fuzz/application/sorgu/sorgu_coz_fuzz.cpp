// Arbitrary text as an ilam question (normalised first for odd lengths, as is
// otherwise): the recogniser, its keys read back, and the answer over a few rows
// (one badly read) must never fail.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "application/anlama/normalize.hpp"
#include "application/sorgu/ilam_sorgu.hpp"
#include "application/sorgu/ilam_sorgu_metni.hpp"

namespace {

std::vector<kovelti::IlamBilgisi> satirlar() {
    using namespace std::chrono;
    std::vector<kovelti::IlamBilgisi> v(3);
    v[0].no = 1;
    v[0].kanun = "TCK";
    v[0].madde = "TCK 142/1-a";
    v[0].ceza = "2 yıl 0 ay 0 gün";
    v[0].ceza_gun = 730;
    v[0].suc_tarihi = year{2013} / 5 / 1;
    v[0].oran_belge = "1/2";
    v[1].no = 2;
    v[1].kanun = "6136";
    v[1].madde = "6136 s.K. 13/1";
    v[1].ceza = "müebbet";
    v[1].oran_belge = "3/0+";
    v[1].oran_indirim = "2/3";
    v[2].no = 3;
    v[2].madde = "?";
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    using namespace kovelti;
    static const std::vector<IlamBilgisi> v = satirlar();
    const std::string_view metin(reinterpret_cast<const char*>(veri), boy);
    (void)gevset(metin);
    const auto s = sorgu_coz(metin.size() % 2 ? normalize(metin) : std::string(metin));
    if (!s) return 0;
    const Json j = ilam_sorgusu_json(*s);
    const auto geri = ilam_sorgusu_oku(j);
    if (!geri || geri->sorgu != s->sorgu || geri->deger != s->deger) std::abort();
    (void)sorgu_metni(*s, v);
    (void)sorgu_metni(j, v);
    return 0;
}
