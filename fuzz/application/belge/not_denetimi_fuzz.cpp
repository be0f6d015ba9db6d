// Arbitrary note lines and question: sentences, the note findings against a fixed
// result, the search and the answer. The first line is the question, the rest the notes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "application/belge/not_denetimi.hpp"
#include "ortak/metin.hpp"

namespace {

// The figures agree with each other, so change them together: ks_gun 10220 is 28 x 365, the cap in
// the second reason 11680 is 32 x 365, and 15330 in the third is 10220 x 3/2.
kovelti::Sonuc sabit_sonuc() {
    using namespace std::chrono;
    kovelti::Sonuc s;
    s.yontem = "tefrik";
    s.ks_gun = 10220;
    s.kosullu_salivere = kovelti::Tarih{year{2040}, month{1}, day{1}};
    s.hakederek = kovelti::Tarih{year{2055}, month{6}, day{1}};
    s.acik_tarihi = kovelti::Tarih{year{2030}, month{2}, day{2}};
    s.gerekce = {"KS 14600 gün, üst sınıra (10220 gün) indirildi",
                 "Birden fazla süreli ceza, mükerrir (Usul A — Yargıtay, ana hesap): 28 yıl (10220 gün) + 108/2 "
                 "tekerrür farkı 300 gün = 10520 gün; 32 yıl (11680 gün) sınırıyla → 10520 gün",
                 "Bihakkın tahliye: toplam ceza 29200 gün, KS süresinin 3/2’si = 15330 gün ile sınırlandı"};
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    using namespace kovelti;
    // Built on the first call and shared by every later run, hence const; only the note lines and
    // the question vary between inputs.
    static const Sonuc sonuc = sabit_sonuc();
    std::string_view metin(reinterpret_cast<const char*>(veri), boyut);
    const std::size_t nl = metin.find('\n');
    // With no newline the whole input is the question and md keeps no notes. The input "a\nb\nc"
    // gives the question "a" and the notes "b" and "c".
    const std::string_view soru = metin.substr(0, nl == std::string_view::npos ? metin.size() : nl);

    Muddetname md;
    if (nl != std::string_view::npos) md.belge_notlari = bol(metin.substr(nl + 1), '\n');
    MahsupSatiri m;
    m.tur = "Tutukluluk";
    m.baslangic = Tarih{std::chrono::year{2019}, std::chrono::month{1}, std::chrono::day{1}};
    m.bitis = Tarih{std::chrono::year{2019}, std::chrono::month{6}, std::chrono::day{1}};
    // 1 January to 1 June 2019 with the end day left out: 31 + 28 + 31 + 30 + 31 = 151.
    m.gun = 151;
    md.mahsuplar.push_back(m);

    const auto cs = cumleler(md);
    // A sentence of 15 characters already aborts; 16 is the shortest that passes.
    for (const auto& c : cs)
        if (!gecerli_utf8(c) || karakter_say(c) <= 15) std::abort();
    const auto bulgular = not_bulgulari(md, sonuc, std::nullopt, {"tefrik"}, {"artik_yil"});
    for (const auto& b : bulgular)
        if (b.mesaj.empty() || !gecerli_utf8(b.mesaj)) std::abort();
    const auto bulunan = not_ara(md, soru);
    if (bulunan.size() > 4) std::abort();
    // Unlike the search, which may find nothing, the answer must hold text even for an empty
    // question or a document without notes.
    const std::string yanit = not_metni(md, &sonuc, std::nullopt, soru);
    if (yanit.empty() || !gecerli_utf8(yanit)) std::abort();
    return 0;
}
