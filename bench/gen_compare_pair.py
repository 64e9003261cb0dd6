#!/usr/bin/env python3
"""Writes two versions of a product database for the comparison benchmark,
in Windows-1251 with CR LF: the earlier file of COUNT records with valid
EAN-13 barcodes (some EAN-8), and the later file in which every tenth record
has a new price, a few records are gone and a few are new.

usage: gen_compare_pair.py COUNT EARLIER_FILE LATER_FILE [CHANGED_SHARE]
"""
import sys

WORDS = ["Молоко", "Хлеб", "Сыр «Российский»", "Чай", "Ёлка", "Щи", "Масло", "Кефир 2,5%", "Юла", "Вода"]


def ean(digits):
    """The digits with their EAN check digit."""
    total = sum(int(d) * (1 if i % 2 else 3) for i, d in enumerate(reversed(digits)))
    return digits + str((10 - total % 10) % 10)


def barcode(i):
    if i % 50 == 0:
        return ean("%07u" % (2000000 + i % 1000000)).rjust(13, "0")  # EAN-8
    return ean("460%09u" % i)


def line(i, price):
    name = "%s %u" % (WORDS[i % 10], i)
    return "7" + barcode(i) + "%08u" % i + name.ljust(40) + "%010u%02u" % (price, i % 17) + "1200"


def main():
    count, earlier_path, later_path = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    share = int(sys.argv[4]) if len(sys.argv) > 4 else 10
    with open(earlier_path, "wb") as earlier, open(later_path, "wb") as later:
        for i in range(1, count + 1):
            price = 1000 + (i * 137) % 900000
            earlier.write(line(i, price).encode("cp1251") + b"\r\n")
            new_price = price + 500 if i % share == 0 else price
            later.write(line(i, new_price).encode("cp1251") + b"\r\n")


main()
