#!/bin/sh
# Converts beispiel.html (and beispiel.tex, the same in LaTeX) with real word processors into RTF, and each into plain text with the
# same writer's own text export, so the tests compare the RTF reader with what the writer
# itself says the document reads. Needs the Debian packages libreoffice-writer-nogui, abiword,
# pandoc and latex2rtf (only to regenerate; the outputs are committed).
set -eu
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp" # LibreOffice and AbiWord keep a profile there

# LibreOffice: the HTML opened as a text document, saved as RTF and as text (UTF-8).
soffice --headless --infilter="HTML (StarWriter)" --convert-to rtf --outdir "$tmp" beispiel.html >/dev/null
soffice --headless --infilter="HTML (StarWriter)" --convert-to "txt:Text (encoded):UTF8" \
  --outdir "$tmp" beispiel.html >/dev/null
cp "$tmp/beispiel.rtf" libreoffice.rtf
cp "$tmp/beispiel.txt" libreoffice.txt

# AbiWord.
abiword --to=rtf --to-name="$tmp/abiword.rtf" beispiel.html
abiword --to=txt --to-name="$tmp/abiword.txt" beispiel.html
cp "$tmp/abiword.rtf" abiword.rtf
cp "$tmp/abiword.txt" abiword.txt

# pandoc: standalone RTF with the picture embedded, and its plain-text writer.
pandoc -f html -t rtf -s --resource-path=. -o pandoc.rtf beispiel.html
pandoc -f html -t plain -s --wrap=none -o pandoc.txt beispiel.html

# latex2rtf reads LaTeX: beispiel.tex is the same document. latex2rtf has no text export of its
# own, so pandoc's text export of that LaTeX stands in for it.
cp beispiel.tex bild.png "$tmp/"
(cd "$tmp" && latex2rtf -o latex2rtf.rtf beispiel.tex >/dev/null 2>&1)
cp "$tmp/latex2rtf.rtf" latex2rtf.rtf
pandoc -f latex -t plain --wrap=none -o latex2rtf.txt beispiel.tex

# LibreOffice again, on a document made in Word's own format: a CV whose bullets come from
# Wingdings (lebenslauf_docx.py), and LibreOffice's own one-page résumé template, whose
# sections end after their last list item.
python3 lebenslauf_docx.py "$tmp/lebenslauf.docx"
cp /usr/lib/libreoffice/share/template/common/personal/Resume1page.ott "$tmp/resume.ott"
for doc in lebenslauf.docx resume.ott; do
  soffice --headless --convert-to rtf --outdir "$tmp" "$tmp/$doc" >/dev/null
  soffice --headless --convert-to "txt:Text (encoded):UTF8" --outdir "$tmp" "$tmp/$doc" >/dev/null
  cp "$tmp/${doc%.*}.rtf" "${doc%.*}_libreoffice.rtf"
  cp "$tmp/${doc%.*}.txt" "${doc%.*}_libreoffice.txt"
done
