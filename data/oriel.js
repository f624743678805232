/* Web-monitoring pages of HV-Vazarizi. The page defines timeout (seconds),
   systemnr, ein and aus, and marks each live value with its value code in
   "val" (prefix "vt", suffix "nt", "d" for a digital value) and the sample
   time with val="sampletime". This script marks #values with
   data-oriel="bereit" once it runs, asks the monitoring service of the
   system for the current values and shows them; a page opened from disk
   shows the value codes. */
(function () {
  "use strict";

  function werte_Elemente() {
    var alle = document.querySelectorAll("#values [val]");
    var r = [];
    for (var i = 0; i < alle.length; i++)
      r.push(alle[i]);
    return r;
  }

  function zeige(e, wert) {
    var text;
    if (e.getAttribute("val") === "sampletime") {
      text = wert;
    } else if (e.hasAttribute("d")) {
      var an = wert === "1" || wert === 1 || wert === true;
      text = (e.getAttribute("vt") || "") + (an ? ein : aus) + (e.getAttribute("nt") || "");
    } else {
      text = (e.getAttribute("vt") || "") + wert + (e.getAttribute("nt") || "");
    }
    e.textContent = text;
  }

  function anfragen() {
    var elemente = werte_Elemente();
    if (!elemente.length || location.protocol === "file:" || typeof fetch !== "function")
      return;
    var codes = elemente.map(function (e) { return e.getAttribute("val"); });
    var adresse = "values?systemnr=" + encodeURIComponent(systemnr) + "&val=" +
                  encodeURIComponent(codes.join(","));
    fetch(adresse, { cache: "no-store" })
      .then(function (antwort) {
        if (!antwort.ok)
          throw new Error(String(antwort.status));
        return antwort.json();
      })
      .then(function (werte) {
        elemente.forEach(function (e) {
          var code = e.getAttribute("val");
          if (werte && Object.prototype.hasOwnProperty.call(werte, code)) {
            zeige(e, werte[code]);
            e.classList.remove("oriel-veraltet");
          }
        });
      })
      .catch(function () {
        elemente.forEach(function (e) { e.classList.add("oriel-veraltet"); });
      });
  }

  function start() {
    var werte = document.getElementById("values");
    if (werte)
      werte.setAttribute("data-oriel", "bereit");
    anfragen();
    var sekunden = typeof timeout === "number" && timeout > 0 ? timeout : 10;
    window.setInterval(anfragen, sekunden * 1000);
  }

  if (document.readyState === "loading")
    document.addEventListener("DOMContentLoaded", start);
  else
    start();
})();
