#!/usr/bin/env python3
"""Writes tests/veri/anlama/oran_ciftleri.tsv: word pairs with the similarity ratio
of Python's difflib.SequenceMatcher(None, a, b).ratio(), the reference our port
must equal bit for bit. Short words as typed by users, Turkish letters, and long
texts (200+ characters) where the frequent-element rule applies."""
import difflib
import random
from pathlib import Path

KELIMELER = """mahsup mahsubu mukerrir mukerir tahliye tahlye denetimli denetmli serbestlik kosullu kosulu
ilam ilamm ilamin ilmain acik acık açık cezaevi ceza cezaevne infaz infz hakederek hakedrek bihakkin
dosya dosay satir satr madde made kesinlesme kesinlsme tarih tarhi dogum dogm hirsizlik hrsizlik
uyusturucu uyusturcu yagma yama dolandiricilik dolandiricilk tekerrur tekerur beşinci besinci birinci
altinci alindi açıktan aciktan açıkla gözaltı gozalti tutukluluk tutuklulk ğüşıöç abc a b""".split()

def rastgele_metin(r, n):
    harfler = "aaaeeeiiilmnrstkdyuoçşğüöı "
    return "".join(r.choice(harfler) for _ in range(n))

def main():
    r = random.Random(5275)
    ciftler = [("", ""), ("", "abc"), ("abc", "")]
    for _ in range(300):
        ciftler.append((r.choice(KELIMELER), r.choice(KELIMELER)))
    for _ in range(40):
        ciftler.append((rastgele_metin(r, r.randint(150, 320)), rastgele_metin(r, r.randint(190, 320))))
    ciftler.append(("a" * 250, "a" * 210 + "b" * 5))
    ciftler.append(("ab" * 120, "ba" * 110))
    yol = Path(__file__).resolve().parent.parent / "tests/veri/anlama/oran_ciftleri.tsv"
    with open(yol, "w", encoding="utf-8") as f:
        f.write("# a\tb\tratio (difflib SequenceMatcher(None, a, b).ratio(), repr)\n")
        for a, b in ciftler:
            f.write(f"{a}\t{b}\t{difflib.SequenceMatcher(None, a, b).ratio()!r}\n")

if __name__ == "__main__":
    main()
