// Answers about a loaded document: the ilam rows and credit summary, the texts built
// on them, the first comment and the topical answers. Owns only formatting: it reads
// the check's and the engine's results and never computes a date, reads a file or throws.
#pragma once
#include "application/cevap/belge_cevaplari.hpp"
#include "application/cevap/belge_yorumu.hpp"
#include "application/cevap/cevap_yardim.hpp"
#include "application/cevap/ilam_bilgisi.hpp"
#include "application/cevap/konu_metinleri.hpp"
