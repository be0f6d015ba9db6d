// The two comparison slots: each holds a conversation of its own with one
// document; their comparison, its questions, and handing the new document over
// to the page's conversation.
#include <nlohmann/json.hpp>

#include "application/belge/belge_isle.hpp"
#include "application/karsilastirma/karsilastirma.hpp"
#include "application/sohbet/oturum.hpp"
#include "arayuz/uygulama/uygulama.hpp"
#include "arayuz/uygulama/yukleme.hpp"
#include "ortak/metin.hpp"
#include "ortak/tarih.hpp"
#include "sistem/yollar/konumlar.hpp"
#include "sistem/yollar/yollar.hpp"

namespace kovelti {
namespace {

// Gives no snapshot while the session has no document. Otherwise the snapshot is computed with
// that session's own rules and its own current day, so callers must test the result before reading
// it.
std::optional<Anlik> kutu_anligi(Oturum& o, const std::string& ad) {
    if (!o.bs) return std::nullopt;
    return ortak_hesapli_anlik(*o.bs, ad, o.kurallar(), o.bugun());
}

Json kutu_json(Oturum& o, const std::string& ad) {
    const auto a = kutu_anligi(o, ad);
    return Json{{"ad", ad},
                {"ilam", a ? static_cast<int>(a->ilamlar.size()) : 0},
                {"dogum", a && a->dogum ? Json(tr(*a->dogum)) : Json()},
                {"giris", a && a->giris ? Json(tr(*a->giris)) : Json()},
                {"hesap_var", a && !a->kovelti.empty()}};
}

// Merges the slots' state into the error reply, so the page can show the message and redraw both
// slots from one answer. The state holds "kutular" and "sonuc", so the merge does not overwrite
// "hata".
Json hatali(const std::string& metin, Json durum) {
    Json j{{"hata", metin}};
    j.update(durum);
    return j;
}

}  // namespace

// A name other than "onceki" falls through to the new slot, so the caller must check the name
// first. The pointer is borrowed and null while the slot is empty.
Uygulama::KarsiKutu* Uygulama::kutu(const std::string& taraf) {
    return taraf == "onceki" ? onceki_.get() : yeni_.get();
}

// Shares the page's rule set; no model, no ilam table in its comment.
std::unique_ptr<Oturum> Uygulama::kutu_oturumu() {
    OturumParcalari p;
    p.kurallar = oturum_->k;
    p.bilgi_koku = KAYNAK() / "application";
    p.tablo_goster = false;
    return std::make_unique<Oturum>(std::move(p));
}

// The comparison, when both slots give a snapshot; caller holds the lock.
static std::optional<KarsilastirmaSonucu> karsi_sonuc(Oturum* a, const std::string& a_ad, Oturum* b,
                                                      const std::string& b_ad) {
    if (!a || !b) return std::nullopt;
    const auto x = kutu_anligi(*a, a_ad);
    const auto y = kutu_anligi(*b, b_ad);
    if (!x || !y) return std::nullopt;
    return karsilastir(*x, *y);
}

Json Uygulama::karsi_durum_kilitli() {
    Json kutular{{"onceki", onceki_ ? kutu_json(*onceki_->oturum, onceki_->ad) : Json()},
                 {"yeni", yeni_ ? kutu_json(*yeni_->oturum, yeni_->ad) : Json()}};
    std::optional<KarsilastirmaSonucu> s;
    if (onceki_ && yeni_) s = karsi_sonuc(onceki_->oturum.get(), onceki_->ad, yeni_->oturum.get(), yeni_->ad);
    Json sonuc = s ? jsonla(*s) : Json();
    // Stays inside the test: adding a key to the null value would turn it into an object, and "no
    // comparison" would no longer reach the page as null.
    if (s) sonuc["metin"] = sonuc_metni(*s);
    return Json{{"kutular", kutular}, {"sonuc", sonuc}};
}

Json Uygulama::karsi_durum() {
    // std::mutex is not recursive. Code that already holds kilit_ must call karsi_durum_kilitli(),
    // because coming through here again would lock twice.
    std::lock_guard<std::mutex> k(kilit_);
    return karsi_durum_kilitli();
}

Json Uygulama::karsi_ekle(const std::string& taraf, const std::string& ad, const std::string& bayt) {
    if (taraf != "onceki" && taraf != "yeni") return Json{{"hata", GECERSIZ_TARAF}};
    const std::string temiz = yukleme_adi_temizle(ad);
    // The lock is not taken yet at this point, so the self-locking karsi_durum() is the right one;
    // the error returns further down use the locked form.
    if (!uzanti_kabul(temiz)) return hatali(degistir(KARSI_DESTEKLENMEYEN_TUR, "{ad}", ad), karsi_durum());
    // Declared before the lock, so it is destroyed after it: the stored copy exists while
    // belge_ekle reads it, and is deleted on every return path once the lock is released.
    SakliYukleme sakli(yukleme_sakla(DIS() / YUKLEME_KLASORU, temiz, bayt, "k_"));
    const std::string gosterilen = son_bilesen(ad);
    std::lock_guard<std::mutex> k(kilit_);
    auto o = kutu_oturumu();
    const std::string cevap = o->belge_ekle(sakli.yol(), gosterilen);
    if (!o->belge_var()) return hatali(cevap, karsi_durum_kilitli());
    if (!kutu_anligi(*o, gosterilen)) return hatali(KARSI_ESKI_TIP, karsi_durum_kilitli());
    // The slot changes only here, after the document was read and gave a snapshot. A failed upload
    // therefore leaves the slot's earlier document in place.
    auto yeni = std::make_unique<KarsiKutu>(KarsiKutu{gosterilen, std::move(o)});
    (taraf == "onceki" ? onceki_ : yeni_) = std::move(yeni);
    return karsi_durum_kilitli();
}

Json Uygulama::karsi_soru(const std::string& soru) {
    std::lock_guard<std::mutex> k(kilit_);
    if (!onceki_ || !yeni_) return Json{{"cevap", KARSI_IKISI_YOK}};
    const auto s = karsi_sonuc(onceki_->oturum.get(), onceki_->ad, yeni_->oturum.get(), yeni_->ad);
    if (!s) return Json{{"cevap", KARSI_IKISI_YOK}};
    const auto cevap = karsilastirma::soru_cevap(soru, *s);
    return Json{{"cevap", cevap ? *cevap : std::string(KARSI_SORU_ANLASILMADI)}};
}

Json Uygulama::karsi_ac() {
    std::lock_guard<std::mutex> k(kilit_);
    if (!yeni_) return konusma_cevabi(KARSI_YENI_YOK);
    // The earlier document is optional for the handover: with an empty slot the new conversation
    // simply starts without its snapshot.
    std::optional<Anlik> onceki_anlik = onceki_ ? onceki_->oturum->_anlik() : std::nullopt;
    auto o = kutu_oturumu();
    // Slot sessions are built without a model, so the page's model is passed on here, before
    // oturum_ is replaced and the old session goes away.
    o->llm = oturum_->llm;
    const std::string cevap = o->belge_devral(*yeni_->oturum->bs, yeni_->ad, std::move(onceki_anlik));
    oturum_ = std::move(o);
    return konusma_cevabi(cevap);
}

Json Uygulama::karsi_temizle() {
    std::lock_guard<std::mutex> k(kilit_);
    onceki_.reset();
    yeni_.reset();
    return karsi_durum_kilitli();
}

}  // namespace kovelti
