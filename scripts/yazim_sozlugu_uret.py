#!/usr/bin/env python3
"""Builds the spelling list ("yazim_sozlugu" of application/es_anlamlilar.json): the
folded words of our example questions, a list of everyday words of staff messages,
and the most frequent words of the law texts, until the list holds about HEDEF words.
Run again after changing the catalogue or the law texts:
    scripts/yazim_sozlugu_uret.py [--mevzuat KLASOR]
The other keys of the file are kept as they are."""
import argparse
import collections
import json
import re
from pathlib import Path

KOK = Path(__file__).resolve().parent.parent
HEDEF = 2400
EN_AZ_SIKLIK = 3

# Words of everyday messages that the law texts rarely hold.
GUNLUK = """
merhaba selam gunaydin iyi aksamlar geceler kolay gelsin hayirli isler tesekkurler tesekkur ederim
sagolun rica ederim lutfen acaba bakar misin bakabilir misin soyler misin soyle yazar misin goster
hesapla hesaplar misin kontrol et bak bakalim anlat acikla neden niye nasil nicin kim kimin hangi
hangisi hangileri nerede nereye nereden zaman tarih tarihi tarihinde tarihte gun gunu gunluk ay ayi
yil yili yillik sene hafta haftasi bugun yarin dun simdi sonra once hemen erken gec gecikme kadar
kac tane toplam toplami ne kadar daha fazla az eksik tam yarim bir iki uc dort bes alti yedi sekiz
dokuz yirmi otuz kirk elli yuz bin ilk son sonuncu onceki sonraki diger baska ayni ayri hepsi tumu
butun her biri birkac evet hayir tamam olur olmaz olmadi oldu olacak olmus olsun olabilir mi mu
degil yok var vardi yoktu biliyorum bilmiyorum istiyorum isterim gerek gerekir gerekiyor lazim
mumkun dogru yanlis hatali hata sorun problem eksiklik fark farkli uygun uygunluk sart sartlar
sartlari durum durumu bilgi bilgisi bilgileri belge belgesi belgede muddetname muddetnamede
hukumlu hukumlunun mahkum tutuklu tutuklu tutukevi cezaevi cezaevinde cezaevine kurum kurumda
kuruma kurumdan kapali acik aciga acikta cikis cikar cikacak cikabilir cikti girdi girer giris
yatar yatacak yatti yatmis kaldi kalacak kalir kalmis kaldigi geciyor gecer gecti gecmis gecen
infaz infazi ceza cezasi cezalari hapis hapsi yil ay gun denetim denetimli serbestlik kosullu
saliverme tahliye tahliyesi hakederek ilam ilami ilamlar ilamlari ilamda dosya dosyasi dosyalar
dosyada satir satiri madde maddesi fikra bent kanun kanunu yonetmelik mahsup mahsubu gozalti
tutukluluk tekerrur mukerrir disiplin iyi hal kinama hucre ziyaret yasagi firar kesinlesme
kesinlesti dogum yasi yasinda cocuk cocukken yetiskin kadin erkek agir hasta engelli yasli
savcilik mahkeme hakim karar kararlar karari hukum dava esas numara numarasi sayili sayisi
robot program sistem sonuc sonucu ozet ozeti tablo liste listesi uyari uyarilar gerekce yardim
""".split()


def katla(s: str) -> str:
    s = s.replace("\u0307", "")
    s = s.translate(str.maketrans("çğıöşüÇĞİÖŞÜ", "cgiosuCGIOSU")).lower().replace("\u0307", "")
    return s.translate(str.maketrans("âîûÂÎÛ", "aiuaiu"))


def kelimeler(metin: str):
    return re.findall(r"[a-z]+", katla(metin))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--mevzuat", default=str(KOK / "mevzuat"), help="folder of the law texts (*.txt)")
    args = ap.parse_args()
    dosya = KOK / "application" / "es_anlamlilar.json"
    veri = json.loads(dosya.read_text(encoding="utf-8"))
    katalog = json.loads((KOK / "application" / "soru_katalogu.json").read_text(encoding="utf-8"))

    secilen = set(katla(w) for w in GUNLUK if len(w) >= 3)
    for konu, ornekler in katalog.items():
        if konu.startswith("_"):
            continue
        for o in ornekler:
            secilen.update(w for w in kelimeler(o) if len(w) >= 3)

    siklik = collections.Counter()
    metinler = sorted(Path(args.mevzuat).glob("*.txt"))
    if not metinler:
        raise SystemExit(f"law texts not found in {args.mevzuat}")
    for yol in metinler:
        siklik.update(w for w in kelimeler(yol.read_text(encoding="utf-8")) if len(w) >= 3)
    for w, n in siklik.most_common():
        if len(secilen) >= HEDEF or n < EN_AZ_SIKLIK:
            break
        secilen.add(w)

    veri["yazim_sozlugu"] = sorted(secilen)
    dosya.write_text(json.dumps(veri, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print(f"{len(secilen)} words written to {dosya}")


if __name__ == "__main__":
    main()
