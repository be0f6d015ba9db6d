// Compiles a PCRE2 pattern once and runs it against texts, turning raw match offsets into match
// objects that point into the searched text. Single, full and repeated searches all go through
// eslestir, and replacement is built on hepsi. A match keeps a view of the text and a pointer to
// its pattern, so both must outlive it; lookups by name go back to that pattern for the group
// number. Compiled code is kept per pattern, while the JIT stack and match context are kept per
// thread, which lets threads share one Desen.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "ortak/desen.hpp"

#include <pcre2.h>

#include <stdexcept>

namespace kovelti {

namespace {

// One JIT stack and match context per thread: patterns are shared, matching is not.
struct IsParcacigiBaglami {
    pcre2_jit_stack* yigin = nullptr;
    pcre2_match_context* baglam = nullptr;
    IsParcacigiBaglami() {
        yigin = pcre2_jit_stack_create(32 * 1024, 1024 * 1024, nullptr);
        baglam = pcre2_match_context_create(nullptr);
        // Without this stack JIT code runs on a small default block of the machine stack; if
        // either allocation failed, matching carries on with the library defaults.
        if (baglam && yigin) pcre2_jit_stack_assign(baglam, nullptr, yigin);
    }
    ~IsParcacigiBaglami() {
        if (baglam) pcre2_match_context_free(baglam);
        if (yigin) pcre2_jit_stack_free(yigin);
    }
};

pcre2_match_context* baglam() {
    thread_local IsParcacigiBaglami b;
    return b.baglam;
}

}  // namespace

struct Desen::Ic {
    pcre2_code* kod = nullptr;
    bool jit = false;
};

Desen::Desen(std::string_view kalip, bool harf_duyarsiz) : ic_(std::make_unique<Ic>()), kalip_(kalip) {
    int hata = 0;
    PCRE2_SIZE konum = 0;
    // Invalid UTF-8 in the searched text does not abort the search; the bad bytes simply never
    // match.
    uint32_t secenek = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (harf_duyarsiz) secenek |= PCRE2_CASELESS;
    ic_->kod = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kalip_.data()), kalip_.size(), secenek, &hata,
                             &konum, nullptr);
    if (!ic_->kod) {
        PCRE2_UCHAR ileti[256];
        pcre2_get_error_message(hata, ileti, sizeof ileti);
        throw std::invalid_argument("desen derlenemedi (" + std::to_string(konum) + "): " +
                                    reinterpret_cast<const char*>(ileti) + ": " + kalip_);
    }
    // A failed JIT compile is no error: pcre2_match then falls back to the interpreter.
    ic_->jit = pcre2_jit_compile(ic_->kod, PCRE2_JIT_COMPLETE) == 0;
}

Desen::~Desen() {
    if (ic_ && ic_->kod) pcre2_code_free(ic_->kod);
}

int Desen::grup_no(std::string_view ad) const {
    std::string a(ad);
    int n = pcre2_substring_number_from_name(ic_->kod, reinterpret_cast<PCRE2_SPTR>(a.c_str()));
    return n < 0 ? -1 : n;
}

std::optional<Eslesme> Desen::eslestir(std::string_view konu, std::size_t bas, unsigned secenek) const {
    if (bas > konu.size()) return std::nullopt;
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(ic_->kod, nullptr);
    if (!md) return std::nullopt;
    int rc = pcre2_match(ic_->kod, reinterpret_cast<PCRE2_SPTR>(konu.data()), konu.size(), bas, secenek, md,
                         baglam());
    // Any failure other than "no match" (limits, bad UTF) counts as no match.
    if (rc <= 0) {
        pcre2_match_data_free(md);
        return std::nullopt;
    }
    Eslesme e;
    e.konu_ = konu;
    e.desen_ = this;
    uint32_t n = pcre2_get_ovector_count(md);
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
    e.araliklar_.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        // A group that took no part stays without a span, which keeps it distinct from one that
        // matched empty text.
        if (ov[2 * i] != PCRE2_UNSET && ov[2 * i] <= ov[2 * i + 1]) e.araliklar_[i] = std::make_pair(ov[2 * i], ov[2 * i + 1]);
    }
    pcre2_match_data_free(md);
    return e;
}

std::optional<Eslesme> Desen::ara(std::string_view konu, std::size_t bas) const { return eslestir(konu, bas, 0); }

std::optional<Eslesme> Desen::tam(std::string_view konu) const {
    // The end anchor is part of matching, not a later check: a|ab on "ab" rejects the first
    // alternative and goes on to the second.
    auto e = eslestir(konu, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED);
    return e;
}

std::vector<Eslesme> Desen::hepsi(std::string_view konu) const {
    std::vector<Eslesme> sonuc;
    std::size_t bas = 0;
    while (bas <= konu.size()) {
        auto e = eslestir(konu, bas, 0);
        if (!e) break;
        std::size_t s = e->son();
        sonuc.push_back(*e);
        // Restarting at the same byte after an empty match would never end. With a* on "ba" the
        // spans are 0-0, 1-2 and 2-2.
        if (s == e->bas()) {
            // Empty match: step over one whole code point.
            if (s >= konu.size()) break;
            s += 1;
            while (s < konu.size() && (static_cast<unsigned char>(konu[s]) & 0xC0) == 0x80) ++s;
        }
        bas = s;
    }
    return sonuc;
}

std::string Desen::degistir(std::string_view konu, const std::function<std::string(const Eslesme&)>& yeni) const {
    std::string sonuc;
    std::size_t onceki = 0;
    for (const auto& e : hepsi(konu)) {
        sonuc.append(konu.substr(onceki, e.bas() - onceki));
        sonuc += yeni(e);
        onceki = e.son();
    }
    sonuc.append(konu.substr(onceki));
    return sonuc;
}

std::string Desen::degistir(std::string_view konu, std::string_view yeni) const {
    return degistir(konu, [&](const Eslesme&) { return std::string(yeni); });
}

std::string_view Eslesme::grup(std::size_t n) const {
    if (!var(n)) return {};
    return konu_.substr(araliklar_[n]->first, araliklar_[n]->second - araliklar_[n]->first);
}

bool Eslesme::var(std::string_view ad) const {
    int n = desen_ ? desen_->grup_no(ad) : -1;
    return n >= 0 && var(static_cast<std::size_t>(n));
}

std::string_view Eslesme::grup(std::string_view ad) const {
    int n = desen_ ? desen_->grup_no(ad) : -1;
    return n < 0 ? std::string_view{} : grup(static_cast<std::size_t>(n));
}

// Gives 0 for a missing or unset group, the same as a match at the start, so check var first.
std::size_t Eslesme::bas(std::string_view ad) const {
    int n = desen_ ? desen_->grup_no(ad) : -1;
    return n < 0 ? 0 : bas(static_cast<std::size_t>(n));
}

std::size_t Eslesme::son(std::string_view ad) const {
    int n = desen_ ? desen_->grup_no(ad) : -1;
    return n < 0 ? 0 : son(static_cast<std::size_t>(n));
}

// Counts the bytes that are not continuation bytes: in "şa" (C5 9F 61) offset 2 gives 1. An offset
// past the end counts the whole text.
std::size_t kod_nokta_konumu(std::string_view s, std::size_t bayt) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size() && i < bayt; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace kovelti
