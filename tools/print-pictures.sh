#!/bin/sh
# Saves the guide's pictures of the printed documents into docs/images/: the
# first page of a repricing act and a page of price tags, as PNG made by
# pdftoppm (poppler-utils) from the PDF that `bdtovar-run compare --pdf`
# writes for a small sample shop; and a page of tags on each other template
# (`bdtovar-run tags --template`).
# Usage: tools/print-pictures.sh [build-directory]   (default: build)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
out="$root/docs/images"
work=$(mktemp -d "${TMPDIR:-/tmp}/shop-XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake --build "$build" --target bdtovar-run
python3 - "$work/bd_tovar" <<'PY'
import os, sys
goods = [  # code, name, barcode (12 digits or an EAN-8 of 7), old price, new price
    (101, "Молоко «Домик в деревне» 3,2% 1л", "460705123456", 8990, 9490),
    (102, "Кефир 2,5% 0,9л", "460705123457", 7450, 7450),
    (115, "Хлеб «Бородинский» нарезка", "460123400111", 5600, 5900),
    (118, "Батон нарезной 400г", "460123400112", 4200, 4500),
    (203, "Сыр «Российский» 45% 200г", "460012345001", 21900, 19900),
    (204, "Масло сливочное 82,5% 180г", "460012345002", 18900, 20900),
    (310, "Чай чёрный «Майский» 100 пак.", "460004321010", 15900, 16900),
    (311, "Кофе растворимый 95г", "460004321011", 32900, 34900),
    (402, "Сахар-песок 1кг", "460987600402", 8900, 8500),
    (405, "Соль поваренная 1кг", "460987600405", 2400, 2400),
    (512, "Гречка ядрица 800г", "460555000512", 11900, 12900),
    (513, "Рис круглозёрный 900г", "460555000513", 9900, 10400),
    (520, "Жевательная резинка", "4017072", 4500, 4900),
    (601, "Яйцо куриное С1 10шт", "460777000601", 10900, 11900),
    (602, "Вода минеральная 1,5л", "460777000602", 6900, 6900),
    (700, "Пакет-майка", None, 500, 600),
]
def ean(d):
    t = sum(int(c) * (1 if i % 2 else 3) for i, c in enumerate(reversed(d)))
    return d + str((10 - t % 10) % 10)
def line(code, name, barcode, price):
    bc = "0" * 13 if barcode is None else ean(barcode).rjust(13, "0")
    return ("7" + bc + "%08u" % code + name[:40].ljust(40) + "%010u" % price + "05" + "1200").encode("cp1251") + b"\r\n"
os.makedirs(sys.argv[1], exist_ok=True)
with open(os.path.join(sys.argv[1], "week-01.tov"), "wb") as a, open(os.path.join(sys.argv[1], "week-02.tov"), "wb") as b:
    for code, name, barcode, old, new in goods:
        a.write(line(code, name, barcode, old))
        b.write(line(code, name, barcode, new))
    b.write(line(801, "Печенье овсяное 300г", "460321000801", 7900))
PY
"$build/bdtovar-run" compare "$work/bd_tovar/week-01.tov" "$work/bd_tovar/week-02.tov" \
    --pdf "$work/act.pdf" || [ $? -eq 1 ]
mkdir -p "$out"
pdftoppm -r 90 -png -f 1 -l 1 -singlefile "$work/act.pdf" "$out/repricing-act"
pdftoppm -r 90 -png -f 2 -l 2 -singlefile "$work/act.pdf" "$out/price-tags"
# A sheet at the act's scale, a label larger, so that it reads as on paper.
for layout in a4-40:90 label-58x40:200 label-40x30:200; do
    "$build/bdtovar-run" tags "$work/bd_tovar/week-02.tov" --codes 101,311,801 --template "${layout%:*}" \
        --pdf "$work/${layout%:*}.pdf"
    pdftoppm -r "${layout#*:}" -png -f 1 -l 1 -singlefile "$work/${layout%:*}.pdf" "$out/tags-${layout%:*}"
done
ls -l "$out/repricing-act.png" "$out/price-tags.png" "$out"/tags-*.png
