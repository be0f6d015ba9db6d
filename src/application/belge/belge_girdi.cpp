// A parsed müddetname turned into calculation input: the convict record and one
// sentence per ilam row, with the user's counting and method choices applied.
#include "application/belge/belge_cocuk.hpp"
#include "application/belge/belge_isle.hpp"
#include "domain/kural/kural_yukle.hpp"
#include "domain/muddetname/muddetname_mahsup.hpp"
#include "ortak/desen.hpp"
#include "ortak/hatalar.hpp"
#include "ortak/metin.hpp"

namespace kovelti {

const std::string_view DOGUM_OKUNAMADI = "Doğum tarihi okunamadı; çocuk/yetişkin oranı için GEREKLİ.";
const std::string_view GIRIS_OKUNAMADI = "Cezaevine giriş tarihi okunamadı.";

namespace {

bool icerir(std::string_view s, std::string_view p) { return s.find(p) != std::string_view::npos; }

// Reads the leading digits and stops at the first other character; empty text gives 0. The cap of
// one million keeps the day products of the callers far from overflow.
long long sayi_oku(std::string_view s) {
    long long n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        if (n > 1'000'000) return 1'000'000;
    }
    return n;
}

// The sentence the notes name as the basis of recidivism, in days.
std::optional<std::int64_t> notta_tekerrur_esasi(const Muddetname& md) {
    std::string notlar;
    // The notes are joined with spaces so that a sentence broken over two notes can still match.
    for (const auto& s : md.belge_notlari) notlar += (notlar.empty() ? "" : " ") + s;
    const std::string n = _norm(notlar);
    static const Desen ESAS(
        R"(TEKERRURE\s+ESAS\s+ALINAN\s+EN\s+(?:AGIR|YUKSEK)\s+CEZA\w*\s*(?:OLAN\s+)?)"
        R"((?:(\d{1,3})\s*YIL\s*)?(?:(\d{1,3})\s*AY\s*)?(?:(\d{1,4})\s*GUN)?)");
    auto e = ESAS.ara(n);
    // Year, month and day are each optional in the pattern, so the phrase alone also matches;
    // without a number there is no basis to return.
    if (!e || (!e->var(1) && !e->var(2) && !e->var(3))) return std::nullopt;
    // Fixed lengths of 365 and 30 days: "2 YIL 6 AY" gives 730 + 180 = 910.
    return sayi_oku(e->grup(1)) * 365 + sayi_oku(e->grup(2)) * 30 + sayi_oku(e->grup(3));
}

bool ks_geri_alinmis(const std::string& n) {
    // The closing lookahead keeps longer numbers out: "107/15" matches, "107/150" doesn't.
    static const Desen GERI_ALMA(R"(AYNEN INFAZ|GERI ALIN|BAKIYE|107\s*/\s*1[3-6](?!\d))");
    return GERI_ALMA.bulur(n);
}

std::string tazyik_turu(const std::string& n) {
    static const Desen IIK(R"(\b(?:2004|ICRA|IIK)\b)");
    // This must come before the general test, which would also accept TAZYIK and return "diger"
    // for these rows.
    if (icerir(n, "TAZYIK") && IIK.bulur(n)) return "iik";
    if (icerir(n, "TAZYIK") || icerir(n, "ZORLAMA HAPS") || icerir(n, "DISIPLIN HAPS")) return "diger";
    return "";
}

// A name outside this list is ignored and changes nothing in the record.
void isaret_koy(Dosya& d, const std::string& ad) {
    if (ad == "ese_karsi") d.ese_karsi = true;
    else if (ad == "yakina_karsi") d.yakina_karsi = true;
    else if (ad == "savunamayan") d.savunamayan = true;
    else if (ad == "orgut_faaliyeti") d.orgut_faaliyeti = true;
    else if (ad == "teror") d.teror = true;
    else if (ad == "deprem") d.deprem = true;
    else if (ad == "etkin_pismanlik") d.etkin_pismanlik = true;
    else if (ad == "orgutten_ayrildi") d.orgutten_ayrildi = true;
    else if (ad == "ictima") d.ictima = true;
}

Dosya dosyaya_cevir(const OkunanDosya& o, int sira, const std::optional<std::int64_t>& notta_esas) {
    // The three fields are dereferenced below, so a row lacking one stops the conversion with its
    // number and raw text.
    if (!o.suc_tarihi || !o.madde || !o.secilen)
        throw EksikBilgi(std::to_string(sira) + ". satır eksik okundu: " + o.ham);
    Dosya d;
    d.madde = *o.madde;
    d.fikra = o.fikra;
    d.bent = o.bent;
    d.suc_tarihi = *o.suc_tarihi;
    d.kanun = o.kanun;
    d.oran_belgede = o.oran_belgede;
    d.para_cezasindan_cevrilen = o.para_cezasindan_cevrilen;
    d.muebbet = o.muebbet;
    d.infaz_647 = o.infaz_647;
    d.firar_sayisi = o.firar_sayisi;
    d.firar_kapali = o.firar_kapali;
    d.tekerrur_ek_yaklasik = o.tekerrur_ek_yaklasik;
    d.kesinlesme_tarihi = o.kesinlesme_tarihi;
    d.ds_ihlal = o.ds_ihlal;
    d.suc_turu_elle = o.suc_turu_elle;
    d.yil = o.secilen->yil;
    d.ay = o.secilen->ay;
    d.gun = o.secilen->gun;
    // An explicit value wins, even 0. Otherwise a row the document marks as recidivist takes the
    // document's count, or 1 when that count isn't positive.
    if (o.mukerrirlik) d.mukerrirlik = *o.mukerrirlik;
    else if (o.mukerrir_belgede) d.mukerrirlik = o.mukerrir_kez_belgede > 0 ? o.mukerrir_kez_belgede : 1;
    // The row's own figure comes before the one in the notes, which applies only to recidivist
    // rows; the next field keeps the notes' figure for every row.
    if (o.tekerrur_ek_gun) d.tekerrure_esas_ceza_gun = *o.tekerrur_ek_gun;
    else if (d.mukerrirlik > 0 && notta_esas) d.tekerrure_esas_ceza_gun = *notta_esas;
    d.tekerrur_esas_notta = notta_esas;
    const std::string n = _norm(o.ham);
    d.ks_geri_alinan = ks_geri_alinmis(n);
    d.tazyik_hapsi = tazyik_turu(n);
    for (const auto& ad : o.isaretler) isaret_koy(d, ad);
    // kisa_etiket and ilam_oncesi in the reasons reader cut labels of this form, "3. ilam (…)", so
    // a change here must be matched there.
    d.etiket = std::to_string(sira) + ". ilam (" + o.madde_metni() + ")";
    return d;
}

}  // namespace

// Takes md by non-const reference: the credit lines are passed on for checking in place and
// robot_cocuk_eki is written back. Throws EksikBilgi when the birth date, the entry date or a
// needed row field is missing.
std::pair<Hukumlu, std::vector<Dosya>> muddetnameden_girdi(Muddetname& md, const std::optional<Tarih>& dogum_verilen,
                                                           const SayimSecimi& secim, const KuralSeti& kurallar) {
    // A birth date given by the caller overrides the one in the document, and is used for all
    // child calculations below.
    const std::optional<Tarih> dogum = dogum_verilen ? dogum_verilen : md.dogum_tarihi;
    if (!dogum) throw EksikBilgi(std::string(DOGUM_OKUNAMADI));
    if (!md.giris_tarihi) throw EksikBilgi(std::string(GIRIS_OKUNAMADI));

    Hukumlu h;
    h.dogum_tarihi = *dogum;
    h.baslangic = *md.giris_tarihi;
    for (auto& m : md.mahsuplar) {
        const std::string tur = _norm(m.tur);
        // A period needs both dates; min and max put them in order, so a line with swapped dates
        // still gives a start not after its end.
        if (m.baslangic && m.bitis && (icerir(tur, "CEZAEV") || icerir(tur, "TUTUK")))
            h.kurum_donemleri.push_back({std::min(*m.baslangic, *m.bitis), std::max(*m.baslangic, *m.bitis)});
        if (icerir(tur, "DENETIM")) h.denetimde_gecen_gun += m.gun;
        mahsup_dogrula(m, dogum);
        h.cocuk_mahsup_eki += m.cocuk_ek;
    }
    md.robot_cocuk_eki = cocuk_ks_eki(md, dogum).first;
    // ds_ihlal_gunu is 0 unless the rule set excludes violated days: with 100 credit days, 20 of
    // them violated, this gives 80 or 100.
    h.mahsup_gun = md.mahsup_gun() - ds_ihlal_gunu(md, kurallar);
    h.firar = std::any_of(md.dosyalar.begin(), md.dosyalar.end(), [](const OkunanDosya& d) { return d.firar_belgede; });
    h.acik_engelleri = acik_engelleri(md, md.egitimevi_bildirimi);

    if (secim.acik_sayim) {
        const std::string_view aciklama = acik_sayim_adi(*secim.acik_sayim);
        // A choice without a display name is passed over before the lookup with at().
        if (!aciklama.empty()) {
            h.acik_onceki_gun = acik_onceki_gunler(md).at(*secim.acik_sayim);
            h.acik_onceki_aciklama = std::string(aciklama);
        }
    }
    if (secim.gm_sayim == "onceki_dus") h.gm_kapali_onceki_gun = acik_onceki_gunler(md).at("kapali");
    // Any other value leaves the record's default rounding, just as empty method texts below leave
    // their defaults.
    if (secim.onda_sayim == "yukari" || secim.onda_sayim == "asagi") h.onda_bir_yuvarlama = *secim.onda_sayim;
    if (md.usul28 && !md.usul28->empty()) h.bihakkin_28_usul = *md.usul28;
    if (md.mukerrir_usul && !md.mukerrir_usul->empty()) h.mukerrir_usul = *md.mukerrir_usul;
    if (md.baraj42) h.bihakkin_42_baraj = *md.baraj42;

    const std::optional<std::int64_t> notta_esas = notta_tekerrur_esasi(md);
    std::vector<Dosya> dosyalar;
    dosyalar.reserve(md.dosyalar.size());
    // Rows are numbered from 1, in labels and error messages alike. One incomplete row throws, so
    // no partial list is returned.
    for (std::size_t i = 0; i < md.dosyalar.size(); ++i) dosyalar.push_back(dosyaya_cevir(md.dosyalar[i], int(i) + 1, notta_esas));
    return {std::move(h), std::move(dosyalar)};
}

}  // namespace kovelti
