// The page in real headless Chromium against the real program: greeting, a
// document uploaded through the file input, the first comment, the choice-box
// buttons clicked to a result, the panel's KS date, the report downloaded, a
// comparison of two müddetnames, requests from a page of another site refused,
// reset and close. A screenshot at each step.
import { spawn } from "node:child_process";
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const burasi = path.dirname(fileURLToPath(import.meta.url));
const kok = path.resolve(burasi, "../..");
const ikili = process.env.KOVELTI_IKILI_KLASOR || path.join(kok, "build");
const resimler = path.join(ikili, "tarayici");
fs.mkdirSync(resimler, { recursive: true });

// With KILAVUZ_YAZ=1 the same screenshots also become the user guide's page
// images (arayuz/kilavuz/sayfa_NN.jpg).
const kilavuz = process.env.KILAVUZ_YAZ === "1" ? path.join(kok, "arayuz/kilavuz") : null;
let adim = 0;
async function resim(sayfa, ad) {
  adim += 1;
  const no = String(adim).padStart(2, "0");
  await sayfa.screenshot({ path: path.join(resimler, `sayfa_${no}_${ad}.png`) });
  if (kilavuz) await sayfa.screenshot({ path: path.join(kilavuz, `sayfa_${no}.jpg`), type: "jpeg", quality: 80 });
}

function beklenen(kosul, mesaj) {
  if (!kosul) throw new Error("BAŞARISIZ: " + mesaj);
  console.log("✓ " + mesaj);
}

function programiBaslat() {
  const p = spawn(path.join(ikili, "kovelti"), ["--tarayicisiz", "--modelsiz"], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((coz, reddet) => {
    let cikti = "";
    p.stdout.on("data", (d) => {
      cikti += d;
      const m = cikti.match(/KOVELTİ çalışıyor:\s+(http:\/\/127\.0\.0\.1:(\d+)\/)/);
      if (m) coz({ p, adres: m[1], port: Number(m[2]) });
    });
    p.on("exit", (k) => reddet(new Error("program erken bitti: " + k)));
  });
}

// A page of another site: a plain form and a no-cors fetch aimed at the program.
function yabanciSite(port) {
  const html = `<!DOCTYPE html><meta charset="utf-8"><body>
<form id="f" method="POST" action="http://127.0.0.1:${port}/api/kapat" target="cerceve"></form>
<iframe name="cerceve"></iframe>
<script>
fetch("http://127.0.0.1:${port}/api/sifirla", { method: "POST", mode: "no-cors", body: "x" })
  .finally(() => { document.getElementById("f").submit(); setTimeout(() => { document.title = "bitti"; }, 500); });
</script></body>`;
  const s = http.createServer((_, y) => { y.writeHead(200, { "Content-Type": "text/html; charset=utf-8" }); y.end(html); });
  return new Promise((coz) => s.listen(0, "127.0.0.1", () => coz(s)));
}

const { p: program, adres, port } = await programiBaslat();
const bitis = new Promise((coz) => program.on("exit", (kod) => coz(kod)));
const tarayici = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [],
});
try {
  const sayfa = await tarayici.newPage({ viewport: { width: 1366, height: 768 } });
  sayfa.on("dialog", (d) => d.accept());
  await sayfa.goto(adres);
  await sayfa.getByText("Merhaba, ben Kovelti.").waitFor();
  beklenen(true, "karşılama göründü");
  await sayfa.locator("#hazir summary").click();
  await resim(sayfa, "karsilama");

  // A text PDF (the sample sheet laid out by pango-view).
  await sayfa.setInputFiles("#dosya", path.join(kok, "tests/veri/tarayici/uyumlu_tefrik.pdf"));
  await sayfa.getByText("'uyumlu_tefrik.pdf' eklendi ve okundu").waitFor();
  beklenen(true, "ilk yorum geldi");
  await resim(sayfa, "ilk_yorum");

  for (let i = 0; i < 8; i++) {
    if (await sayfa.getByText("Robotun bulduğu tarihler").count()) break;
    const dugmeler = sayfa.locator(".secim button");
    await dugmeler.last().waitFor();
    // The first option of the last box on the page.
    const sonKutu = sayfa.locator(".secim").last();
    await sonKutu.locator("button").first().click();
    await sayfa.waitForFunction(() => !document.getElementById("gonder").disabled);
    if (i === 0) await resim(sayfa, "secim_dugmeleri");
  }
  const ks = await sayfa.locator("#panel .buyuk-tarih").first().textContent();
  beklenen(ks === "07.06.2023", "paneldeki KS tarihi 07.06.2023 (" + ks + ")");
  await resim(sayfa, "sonuc_paneli");

  const [indirilen] = await Promise.all([sayfa.waitForEvent("download"), sayfa.locator("#rapor").click()]);
  const raporYolu = path.join(resimler, "rapor.pdf");
  await indirilen.saveAs(raporYolu);
  const rapor = fs.readFileSync(raporYolu);
  beklenen(rapor.subarray(0, 5).toString() === "%PDF-", "indirilen rapor bir PDF (" + rapor.length + " bayt)");
  beklenen(/^Kovelti_uyumlu_tefrik_\d{8}_\d{4}\.pdf$/.test(indirilen.suggestedFilename()),
           "rapor adı belgenin adını taşıyor (" + indirilen.suggestedFilename() + ")");

  // Comparison: two sheets into the two slots, the result, a question, then the new one opened for checking.
  await sayfa.locator("#sekme_karsi").click();
  await sayfa.setInputFiles("#kutu_onceki input", path.join(kok, "tests/veri/karsilastirma/eski.txt"));
  await sayfa.locator("#kutu_onceki .bilgi").getByText("eski.txt").waitFor();
  await sayfa.setInputFiles("#kutu_yeni input", path.join(kok, "tests/veri/karsilastirma/yeni_ilam.txt"));
  await sayfa.locator("#kutu_yeni .bilgi").getByText("yeni_ilam.txt").waitFor();
  await sayfa.waitForFunction(() => !document.getElementById("karsi_metin").textContent.startsWith("İki müddetnameyi"));
  beklenen(true, "karşılaştırma sonucu göründü");
  await sayfa.fill("#karsi_soru", "hangi ilam eklendi?");
  await sayfa.keyboard.press("Enter");
  await sayfa.waitForFunction(() => document.getElementById("karsi_cevap").textContent.length > 0);
  const kcevap = await sayfa.locator("#karsi_cevap").textContent();
  beklenen(!kcevap.startsWith("Bu soruyu karşılaştırmada bulamadım"), "karşılaştırma sorusu cevaplandı");
  await sayfa.screenshot({ path: path.join(resimler, "ek_karsilastirma.png") });
  const [kpdf] = await Promise.all([sayfa.waitForEvent("download"), sayfa.locator("#karsi_pdf").click()]);
  beklenen(/^Kovelti_karsilastirma_/.test(kpdf.suggestedFilename()), "karşılaştırma PDF'i indi");
  await sayfa.locator("#karsi_ac").click();
  await sayfa.waitForFunction(() => !document.body.classList.contains("karsi-acik"));
  const acilan = (await (await fetch(adres + "api/durum")).json()).panel.belge;
  beklenen(acilan && acilan.dosya === "yeni_ilam.txt", "yeni müddetname denetime açıldı");
  await sayfa.screenshot({ path: path.join(resimler, "ek_denetime_acildi.png") });

  await sayfa.fill("#metin", "yardım");
  await sayfa.keyboard.press("Enter");
  await sayfa.getByText("Yapabileceklerim:").waitFor();
  beklenen(true, "Enter mesajı gönderdi, akış cevabı geldi");
  await sayfa.keyboard.press("ArrowUp");
  beklenen((await sayfa.inputValue("#metin")) === "yardım", "↑ son mesajı geri getirdi");
  await sayfa.fill("#metin", "");

  const yabanci = await yabanciSite(port);
  const baska = await tarayici.newPage();
  await baska.goto(`http://127.0.0.1:${yabanci.address().port}/`);
  await baska.waitForFunction(() => document.title === "bitti");
  const durum = await (await fetch(adres + "api/durum")).json();
  beklenen(durum.panel.belge !== null, "başka sitenin sayfası sıfırlayamadı");
  beklenen(program.exitCode === null, "başka sitenin formu programı kapatamadı");
  yabanci.close();
  await baska.close();

  await sayfa.locator("#sifirla").click();
  await sayfa.getByText("Henüz belge yok.").waitFor();
  beklenen(true, "yeni konuşma belgeyi temizledi");
  await resim(sayfa, "sifirlandi");

  await sayfa.locator("#kapat").click();
  await sayfa.getByText("Kovelti kapatılıyor. Bu sekmeyi kapatabilirsiniz.").waitFor();
  await resim(sayfa, "kapandi");
  beklenen((await bitis) === 0, "program kapat isteğiyle 0 durumuyla bitti");
} finally {
  await tarayici.close();
  if (program.exitCode === null) program.kill();
}
console.log("Tarayıcı testi geçti; resimler: " + resimler);
