// Taking a document into the conversation: reading and refusing, the first comment,
// and the re-check after a change of the müddetname.
#include <filesystem>

#include "application/cevap/belge_cevaplari.hpp"
#include "application/cevap/belge_yorumu.hpp"
#include "application/cevap/ilam_bilgisi.hpp"
#include "application/karsilastirma/karsilastirma.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/sohbet_isleyici.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"
#include "ortak/hatalar.hpp"

namespace kovelti {

// Wraps the path in a belge_yukle command, so a direct call goes through the same checks as
// _k_belge_yukle. A given ad travels in k.ekstra and replaces the file name as the shown name,
// unless it is empty.
std::string Oturum::belge_ekle(const std::filesystem::path& yol, const std::optional<std::string>& ad) {
    Komut k;
    k.niyet = "belge_yukle";
    k.dosya_yolu = yol.string();
    if (ad) k.ekstra["ad"] = *ad;
    return _k_belge_yukle(*this, k);
}

std::string _k_belge_yukle(Oturum& o, const Komut& k) {
    const std::filesystem::path yol = k.dosya_yolu.value_or("");
    // The snapshot of the loaded document has to be taken here, before o.bs is replaced below. It
    // stays local until the new document is accepted.
    auto anlik = o._anlik();
    std::error_code hata;
    // The error_code overload reports a failed file query as false instead of throwing, so such a
    // path gets the same answer as a missing file.
    if (yol.empty() || !std::filesystem::is_regular_file(yol, hata)) return bicimle(DOSYA_BULUNAMADI, {yol.string()});
    std::optional<BelgeSonucu> yeni;
    try {
        yeni = belgeyi_isle(yol, o.kurallar(), o.bugun());
    } catch (const BelgeHatasi& e) {
        return bicimle(BELGE_OKUNAMADI, {e.what()});
    } catch (const DosyaYok&) {
        return bicimle(DOSYA_BULUNAMADI, {yol.string()});
    }
    std::string ad = yol.filename().string();
    if (auto it = k.ekstra.find("ad"); it != k.ekstra.end() && it->is_string() && !it->get<std::string>().empty())
        ad = it->get<std::string>();
    // Up to this point nothing in o has changed, so a refusal leaves the earlier document, its
    // name and its decisions in place.
    if (auto neden = muddetname_degil(*yeni, ad)) {
        std::string s = bicimle(EKLENMEDI, {ad, *neden});
        if (o.bs) s += "\n" + bicimle(ONCEKI_KALIYOR, {o.dosya_adi});
        return s;
    }
    o.bs = std::move(yeni);
    o.dosya_adi = ad;
    o.onceki = std::move(anlik);
    return o._belge_hazir();
}

// Entry for a document that is already processed: the caller supplies the result and the earlier
// snapshot, and neither the file nor muddetname_degil is consulted here.
std::string Oturum::belge_devral(BelgeSonucu sonuc_, std::string ad, std::optional<Anlik> onceki_anlik) {
    bs = std::move(sonuc_);
    dosya_adi = std::move(ad);
    onceki = std::move(onceki_anlik);
    return _belge_hazir();
}

namespace {

// Decisions belong to one document. Method and countdown fall back to the institution's setting
// rather than to the last choice, and the cached results are dropped because they were computed
// from the old rows.
void belge_kararlarini_sifirla(Oturum& o) {
    o.oneri_kabul.reset();
    o.yontem = kurum_ayari_degeri(o.kurum, "yontem");
    o.geri_sayim = kurum_ayari_degeri(o.kurum, "geri_sayim");
    o.yg_giris.reset();
    o.firar_secim.reset();
    o.oneri_kararlari.clear();
    o.sonuc.reset();
    o.karsilastirma.reset();
    o.zorla = false;
}

std::string eski_tip_yorumu(const Oturum& o) {
    std::string s = bicimle(ESKI_TIP_EKLENDI, {o.dosya_adi});
    for (std::size_t i = 1; i < o.bs->bulgular.size(); ++i) s += "\n  " + o.bs->bulgular[i].metin();
    return s + "\n\n" + std::string(ESKI_TIP_SON);
}

}  // namespace

// Expects bs, dosya_adi and onceki to be set already. The reset comes first because the previews
// below read the decisions through _girdi.
std::string Oturum::_belge_hazir() {
    belge_kararlarini_sifirla(*this);
    if (bs->eski_tip) {
        bekleyen.reset();
        return eski_tip_yorumu(*this);
    }
    const auto onizleme = _onizleme();
    const auto satirlar = ilam_bilgileri(*bs, *k, onizleme ? &*onizleme : nullptr);
    const auto yontemler = _yontem_onizleme();
    std::string s = belge_yorumu(*bs, *k, satirlar, dosya_adi, yontemler ? &*yontemler : nullptr, bugun());
    if (onceki) s += "\n\n" + bicimle(ONCEKI_SATIRI, {onceki->ad});
    if (tablo_goster && !bs->md.sanal.value_or(false)) s += "\n\n" + ilamlar_metni(satirlar);
    return s + "\n\n" + _sonraki_adim();
}

std::string Oturum::_yeniden_kontrol(std::string_view on_mesaj) {
    const Oneriler eski = bs->oneriler;
    // The whole result is replaced, so a reference into the old bs->md.dosyalar must not be used
    // after this line.
    bs = kontrol_et(bs->belge, bs->md, *k, bugun());
    sonuc.reset();
    karsilastirma.reset();
    if (bs->oneriler != eski) {
        // A decision holds only for the proposals it was made on. If a correction turns proposals
        // A into B, the question is open again; turning back to A restores the earlier answer, and
        // the latest matching one wins.
        oneri_kabul.reset();
        for (const auto& [oneri, kabul] : oneri_kararlari)
            if (oneri == bs->oneriler) oneri_kabul = kabul;
    }
    std::string s = std::string(on_mesaj) + "\n\n" + std::string(KONTROLLER);
    for (const auto& b : bs->bulgular) s += "\n  " + b.metin();
    return s + "\n\n" + _sonraki_adim();
}

// Without a calculation (missing input) the snapshot still carries the document's own dates.
std::optional<Anlik> Oturum::_anlik() {
    if (!bs || bs->eski_tip) return std::nullopt;
    return anlik(*bs, dosya_adi, _tefrik_sonuc());
}

}  // namespace kovelti
