#!/usr/bin/env python3
"""Writes a generated product database for the benchmarks, in Windows-1251
with CR LF: a common file of COUNT records (Cyrillic names, every 97th
record deleted, "$$$CLR" after the middle record) and an 'SPR' catalogue of
the same records with tax schemes (as many as fit in 59999 lines).

usage: gen_database.py COUNT COMMON_FILE CATALOGUE_FILE
"""
import sys

WORDS = ["Молоко", "Хлеб", "Сыр «Российский»", "Чай", "Ёлка", "Щи", "Масло", "Кефир 2,5%", "Юла", "Вода"]
SCHEME_TAXES = ["0000", "1000", "1200", "0340", "4321", "0002"]
SCHEME_LINES = ["*1;НДС 20%;1,1", "*2;НДС и НП;1,1", "*2;НДС и НП;2;2", "*3;Акциз;2,3", "*3;Акциз;3-4",
                "*4;Все;1,4", "*4;Все;2,3", "*4;Все;3,2", "*4;Все;4,1", "*5;Последний;4,2"]


def item(i):
    status = "0" if i % 97 == 0 else "7"
    name = "%s %u" % (WORDS[i % 10], i)
    price = (i * 137) % 10000000
    return status, "%013u" % (4600000 + i * 7), "%08u" % i, name, price, i % 17, i % 6


def main():
    count, common_path, catalogue_path = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    with open(common_path, "wb") as common:
        for i in range(1, count + 1):
            status, barcode, code, name, price, dept, scheme = item(i)
            line = status + barcode + code + name.ljust(40) + "%010u%02u" % (price, dept) + SCHEME_TAXES[scheme]
            common.write(line.encode("cp1251") + b"\r\n")
            if i == count // 2:
                common.write(b"$$$CLR\r\n")
    with open(catalogue_path, "wb") as catalogue:
        for line in SCHEME_LINES + ["$$$CLR"]:
            catalogue.write(line.encode("cp1251") + b"\r\n")
        for i in range(1, min(count, 59999 - len(SCHEME_LINES) - 1) + 1):
            status, barcode, code, name, price, dept, scheme = item(i)
            line = "%u;%u;%s;x;%u.%02u;;;;%u;;%s" % (i, 4600000 + i * 7, name, price // 100, price % 100,
                                                    dept, scheme if scheme else "")
            line += ";;;;;;;" if i % 2 else ";;;;;;0"
            catalogue.write(line.encode("cp1251") + b"\r\n")


main()
