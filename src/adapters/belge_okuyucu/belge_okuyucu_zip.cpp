// libzip over a memory buffer; the size bound holds even when the header lies.
#include "adapters/belge_okuyucu/belge_okuyucu_zip.hpp"

#include <memory>
#include <zip.h>

namespace kovelti {

// Opens the archive over the caller's bytes, walks the entries in order and unpacks the first one
// whose name the predicate accepts. The outcome travels in the result's state, which moves forward
// as each stage succeeds. The size limit is tested twice: on the declared size before unpacking
// and on the real byte count while reading.
ZipGirdisi zip_girdisi_oku(std::string_view zip_bayt, const std::function<bool(std::string_view)>& sec,
                           long long en_cok) {
    ZipGirdisi r;
    // Shorter than an end-of-archive record: libzip would take it for an empty archive.
    if (zip_bayt.size() < 22) return r;
    zip_error_t hata;
    zip_error_init(&hata);
    // The 0 leaves the buffer with the caller: libzip reads from it without freeing it, so the
    // bytes must outlive the archive.
    zip_source_t* kaynak = zip_source_buffer_create(zip_bayt.data(), zip_bayt.size(), 0, &hata);
    if (!kaynak) {
        zip_error_fini(&hata);
        return r;
    }
    zip_t* arsiv = zip_open_from_source(kaynak, ZIP_RDONLY, &hata);
    zip_error_fini(&hata);
    if (!arsiv) {
        // The archive takes over the source only when opening succeeds; after a failure it must be
        // freed here.
        zip_source_free(kaynak);
        return r;
    }
    // zip_discard closes without writing anything back.
    std::unique_ptr<zip_t, void (*)(zip_t*)> kapat(arsiv, [](zip_t* z) { zip_discard(z); });

    zip_int64_t sayi = zip_get_num_entries(arsiv, 0);
    // From here on the bytes are a readable archive, so running out of entries means the entry is
    // missing.
    r.durum = ZipDurumu::girdi_yok;
    for (zip_int64_t i = 0; i < sayi; ++i) {
        const char* ad = zip_get_name(arsiv, static_cast<zip_uint64_t>(i), 0);
        if (!ad || !sec(ad)) continue;
        r.ad = ad;
        zip_stat_t st;
        zip_stat_init(&st);
        // Refuses early, without unpacking. When no size is known, the check in the read loop
        // still applies.
        if (zip_stat_index(arsiv, static_cast<zip_uint64_t>(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
            st.size > static_cast<zip_uint64_t>(en_cok)) {
            r.durum = ZipDurumu::cok_buyuk;
            return r;
        }
        zip_file_t* dosya = zip_fopen_index(arsiv, static_cast<zip_uint64_t>(i), 0);
        if (!dosya) {
            r.durum = ZipDurumu::bozuk_girdi;
            return r;
        }
        // Declared after the archive's guard and so destroyed before it: the entry is closed while
        // its archive is still open.
        std::unique_ptr<zip_file_t, void (*)(zip_file_t*)> dosya_kapat(dosya, [](zip_file_t* f) { zip_fclose(f); });
        char tampon[65536];
        while (true) {
            zip_int64_t n = zip_fread(dosya, tampon, sizeof tampon);
            if (n < 0) {
                r.durum = ZipDurumu::bozuk_girdi;
                r.icerik.clear();
                return r;
            }
            if (n == 0) break;
            r.icerik.append(tampon, static_cast<std::size_t>(n));
            // Checked after every block, so the text passes the limit by at most one 64 KiB buffer
            // before it is dropped.
            if (static_cast<long long>(r.icerik.size()) > en_cok) {
                r.durum = ZipDurumu::cok_buyuk;
                r.icerik.clear();
                return r;
            }
        }
        r.durum = ZipDurumu::tamam;
        return r;
    }
    return r;
}

}  // namespace kovelti
