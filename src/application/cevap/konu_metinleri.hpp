// The topical answers about a loaded document: rate differences, recidivism, the
// ilam summary, extra rights, converted fines, high security, open-institution
// counting, the board and special execution. Formatting only; never throws.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "application/belge/belge_bulgu.hpp"
#include "application/cevap/ilam_bilgisi.hpp"
#include "domain/hesap/hesap_kayitlar.hpp"
#include "domain/hesap/ozel_infaz.hpp"
#include "domain/kural/kural_seti.hpp"

namespace kovelti {

std::string oran_farkli_metni(const std::vector<IlamBilgisi>& satirlar, const BelgeSonucu& bs);
std::string mukerrir_metni(const std::vector<IlamBilgisi>& satirlar, const BelgeSonucu& bs, const KuralSeti& kurallar,
                           const Tarih& bugun);
std::string ilam_ozeti_metni(const std::vector<IlamBilgisi>& satirlar, const Muddetname& md);
// `sonuc`: nullptr without a calculation. The finality limit comes from the rule set.
std::string haklar_metni(const std::vector<IlamBilgisi>& satirlar, const Sonuc* sonuc, const KuralSeti& kurallar);
std::string para_metni(const std::vector<IlamBilgisi>& satirlar);
std::string yuksek_guvenlik_metni(const YuksekGuvenlik* yg);
// `gunler` as acik_onceki_gunler gives them; `secim` kapali, tum or kurum;
// `tarihler`: the open-institution date per counting, when computed.
std::string acik_sayim_metni(const std::map<std::string, int>& gunler, const std::optional<std::string>& secim,
                             const std::map<std::string, Tarih>& tarihler = {});
std::string kurul_metni(const Sonuc* sonuc);
std::string ozel_infaz_metni(const OzelInfazDegerlendirme* d);

}  // namespace kovelti
