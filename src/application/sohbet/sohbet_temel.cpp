// Greeting, help, leaving, the not-understood reply, and the one sentence of each
// command whose work is not built yet.
#include "application/anlama/katalog.hpp"
#include "application/sohbet/oturum.hpp"
#include "application/sohbet/sohbet_isleyici.hpp"
#include "application/sohbet/sohbet_metinler.hpp"
#include "domain/hesap/hesap_metin.hpp"

namespace kovelti {

std::string _k_selam(Oturum& o, const Komut& k) {
    const std::string tur = k.deger.value_or("selam");
    const std::string belge = o.bs ? bicimle(BELGE_CUMLESI_VAR, {o.dosya_adi}) : std::string(BELGE_CUMLESI_YOK);
    std::string s;
    if (tur == "selam" || tur == "hal") {
        s = tur == "selam" ? SELAM : HAL;
        s += belge;
        return s;
    }
    if (tur == "gorev") {
        s = TANITIM;
        s += "\n\n";
        s += GOREV_SON;
        return s;
    }
    if (tur == "tesekkur") return std::string(TESEKKUR);
    if (tur == "veda") return std::string(VEDA);
    return std::string(SELAM_KISA);
}

std::string _k_yardim(Oturum&, const Komut&) { return std::string(YARDIM); }
std::string _k_cikis(Oturum&, const Komut&) { return std::string(CIKIS); }

// With a document, the example catalogue may still place the sentence. The document-field
// finder comes with the answers to free questions.
std::string _k_anlasilmadi(Oturum& o, const Komut& k) {
    if (o.bs)
        if (auto bulunan = katalogla_anla(k.ham, KATALOG_ESIGI_BELGE); bulunan && bulunan->niyet != k.niyet)
            if (Isleyici isle = isleyici_bul(bulunan->niyet)) return isle(o, *bulunan);
    std::string s(ANLASILMADI);
    if (!o.llm) s += MODEL_GEREKIR;
    return s + std::string(YARDIM_IPUCU);
}

std::string _k_sonra_mevzuat(Oturum&, const Komut&) { return std::string(SONRA_MEVZUAT); }
std::string _k_sonra_belge(Oturum&, const Komut&) { return std::string(SONRA_BELGE); }
std::string _k_sonra_geri_bildirim(Oturum&, const Komut&) { return std::string(SONRA_GERI_BILDIRIM); }
std::string _k_sonra_sanal(Oturum&, const Komut&) { return std::string(SONRA_SANAL); }

}  // namespace kovelti
