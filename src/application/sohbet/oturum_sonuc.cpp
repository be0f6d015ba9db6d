// Short questions that read the stored result: one date with its basis, the reasons,
// the warnings, the ilam table. Without a result they lead to the next open question.
#include "application/cevap/belge_cevaplari.hpp"
#include "application/cevap/ilam_bilgisi.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/oturum_hesap.hpp"
#include "application/sohbet/oturum_hesap_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

namespace m = hesap_metin;

namespace {

// Answers short questions from the stored result; only the table asks for a preview of its own.
// For a date question, _k_sor first deals with a missing result and then with a right that does
// not exist, and only after that prints the date, the method used and the reasons behind it. Those
// reasons are picked out by the phrases tested in dayanak_mi, so rewording the engine's reason
// lines can silently remove them from an answer.
bool dayanak_mi(std::string_view alan, const std::string& p) {
    auto icinde = [&](std::string_view s) { return p.find(s) != std::string::npos; };
    if (alan == "acik") return baslar(p, "Açık") || icinde("kapalıda") || icinde("hakkı yok");
    if (alan == "ds") return baslar(p, "DS") || icinde("açıkta en az");
    if (alan == "ks")
        return baslar(p, "Toplam ceza") || baslar(p, "Tefrik") || baslar(p, "Küsuratlar") || icinde("öne alındı") ||
               icinde("üst sınır");
    return false;
}

// The parts of the reason lines that bear on one date.
std::vector<std::string> dayanak_satirlari(const Sonuc& s, std::string_view alan) {
    // One reason line may hold several parts joined by " | ", and each part is tested on its own.
    // For "A | B", 5 bytes long, the first pass ends at 1 and continues at 4; the second ends at 5
    // and sets `bas` to 8, which stops the loop.
    std::vector<std::string> satirlar;
    for (const auto& g : s.gerekce) {
        std::size_t bas = 0;
        while (bas <= g.size()) {
            // The clamp turns "not found" into the end of the line, so the last part is read and
            // `son + 3` cannot wrap around.
            const std::size_t son = std::min(g.find(" | ", bas), g.size());
            std::string p = kirp(std::string_view(g).substr(bas, son - bas));
            if (!p.empty() && dayanak_mi(alan, p)) satirlar.push_back(std::move(p));
            bas = son + 3;
        }
    }
    return satirlar;
}

// For KS and hakederek, the document's own date can be shown before the open question. DS and open
// dates get only a notice, and other questions go straight to the next step.
std::string sonucsuz_sor(Oturum& o, std::string_view alan) {
    std::string bas;
    if (o.belge_var()) {
        if (alan == "ks" || alan == "hakederek")
            bas = bicimle("{}\n{}\n\n", {belge_alani_metni(o.bs->md, bicimle("{}_belge", {alan}), o.bugun()),
                                          m::SOR_ONCE_SORU});
        else if (alan == "ds" || alan == "acik")
            bas = bicimle("{}\n\n", {m::SOR_DS_ACIK_ONCE});
    }
    return bas + o._sonraki_adim();
}

// Dereferences the DS date unchecked; _k_sor has already returned when the requested date is
// absent.
std::string tarih_satiri(const Oturum& o, const Sonuc& s, std::string_view alan) {
    std::string t = std::string(m::alan_adi(alan)) + ": ";
    if (alan == "ks") return t + tr(s.kosullu_salivere);
    if (alan == "hakederek") return t + tr(s.hakederek);
    if (alan == "ds")
        return t + tr(s.denetimli_serbestlik) +
               bicimle(m::DS_PARANTEZ, {sayi(gun_farki(*s.denetimli_serbestlik, s.kosullu_salivere)), sayi(s.ds_yil)});
    const std::string gs = o.geri_sayim.value_or("lehe");
    // Chooses between two explanations of the open date. `acik_yil` is read only once
    // acik_geri_sayimla has confirmed that the date comes from counting back.
    if (acik_geri_sayimla(s, gs, o.kurallar().yil_gun))
        return t + tr(s.acik_tarihi) + bicimle(m::SOR_ACIK_GERI_SAYIMLA, {sayi(*s.acik_yil)});
    return t + tr(s.acik_tarihi) + acik_parantezi(s, gs, o.kurallar().yil_gun);
}

}  // namespace

std::string _k_sor(Oturum& o, const Komut& k) {
    const std::string alan = k.alan.value_or("hepsi");
    if (!o.sonuc) return sonucsuz_sor(o, alan);
    const Sonuc& s = *o.sonuc;
    const std::string iz = bicimle(m::SOR_IZ, {yontem_adi(s.yontem), s.geri_sayim});
    // An `alan` without a display name gets the whole summary instead of a single date.
    if (m::alan_adi(alan).empty()) return o._ozet() + "\n" + iz;
    if (alan == "hakederek" && !s.hakederek) {
        std::string t = bicimle(m::SOR_HAKEDEREK_YOK, {tr(s.kosullu_salivere)});
        // Even with no calculated hakederek date, the one written in the document is mentioned if
        // present, so that the user sees the difference.
        if (o.belge_var() && o.bs->md.hakederek_belge)
            t += bicimle(m::SOR_HAKEDEREK_YOK_BELGE, {tr(o.bs->md.hakederek_belge)});
        return t;
    }
    if (alan == "acik" && !s.acik_tarihi) return std::string(m::SOR_ACIK_YOK);
    if (alan == "ds" && !s.denetimli_serbestlik) return std::string(m::SOR_DS_YOK);
    std::string t = tarih_satiri(o, s, alan) + "\n" + iz;
    const std::vector<std::string> dayanak = dayanak_satirlari(s, alan);
    if (!dayanak.empty()) {
        t += "\n" + std::string(m::DAYANAK);
        for (const auto& d : dayanak) t += "\n  " + d;
    }
    return t;
}

std::string _k_gerekce(Oturum& o, const Komut&) {
    if (!o.sonuc) return o._sonraki_adim();
    std::string t(m::GEREKCE_YANIT_BASI);
    for (const auto& g : o.sonuc->gerekce) t += "\n  " + g;
    return t;
}

std::string _k_uyarilar(Oturum& o, const Komut&) {
    // Before a calculation, the findings about the document take the place of the engine's
    // warnings.
    if (!o.sonuc) return o.belge_var() ? _bulgular(o) : std::string(m::BELGE_YOK);
    if (o.sonuc->uyarilar.empty()) return std::string(m::UYARI_YOK);
    std::string t(m::UYARILAR_BASI);
    for (const auto& u : o.sonuc->uyarilar) t += "\n  ! " + u;
    return t;
}

std::string _k_tablo(Oturum& o, const Komut&) {
    if (!o.belge_var()) return std::string(m::BELGE_YOK);
    // Kept in a named variable because the call below takes a pointer into it; without a preview
    // the pointer is null.
    const std::optional<Sonuc> on = o._onizleme();
    return ilamlar_metni(ilam_bilgileri(*o.bs, o.kurallar(), on ? &*on : nullptr), o.bs->md.sanal.value_or(false));
}

}  // namespace kovelti
