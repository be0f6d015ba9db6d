// Arbitrary text through the müddetname parsers: the document parser over the
// lines, and every line through the row parser and the credit-line reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "application/belge/eski_ornek14.hpp"
#include "domain/muddetname/muddetname_ayristir.hpp"
#include "domain/muddetname/muddetname_ilam.hpp"
#include "domain/muddetname/muddetname_mahsup.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    using namespace kovelti;
    std::string_view metin(reinterpret_cast<const char*>(veri), boy);
    auto satirlar = satirlara_bol(metin);
    Muddetname md = ayristir(satirlar);
    for (auto& m : md.mahsuplar) mahsup_dogrula(m, md.dogum_tarihi);
    Muddetname bos;
    std::vector<std::string> duz;
    for (const auto& s : satirlar) {
        std::string ham = s.metin();
        duz.push_back(ham);
        (void)_dosya_satiri(1, ham, &s.kelimeler);
        (void)_mahsup_satiri(bos, ham, _norm(ham));
    }
    (void)eski_bulgular(duz);
    return 0;
}
