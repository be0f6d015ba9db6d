// Recognition of page images with Tesseract: setting selection, the worker pool,
// the command line, and the word table turned into lines.
#pragma once
#include <string>
#include <vector>

#include "adapters/belge_okuyucu/belge_okuyucu.hpp"
#include "adapters/belge_okuyucu/belge_okuyucu_resim.hpp"

namespace kovelti {

// Half the processor cores (2 counted when unknown), at least 1, at most 4.
int _ocr_isci_sayisi();

// The settings a document is read with: the requested ones (all when empty),
// less those kept for low-quality scans unless the scan is one.
std::vector<OcrAyari> ocr_ayarlari_sec(const std::vector<OcrAyari>& istenen, const std::vector<Sayfa>& sayfalar);

// One candidate per used setting; `sayfalar` are the kept pages, `toplam` the
// document's page count (for the reason's suffix when pages were left out).
std::vector<OkunanBelge> ocr_oku(std::vector<Sayfa> sayfalar, int toplam, const std::vector<OcrAyari>& istenen,
                                 std::string neden, const std::string& dosya);

// The page prepared for one setting (grey in, grey out).
GriResim sayfa_hazirla(const GriResim& sayfa, const OcrAyari& ayar);

}  // namespace kovelti
