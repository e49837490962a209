#!/usr/bin/python3
"""Writes a benchmark medium: tree.dat with N entries in three levels, tips.rtf, start.inf."""
import os
import sys

folder, count = sys.argv[1], int(sys.argv[2])
tips_bytes = int(sys.argv[3]) if len(sys.argv) > 3 else 20000
os.makedirs(folder, exist_ok=True)
lines = []
n = 0
while n < count:
    lines.append(f"Bereich {n // 400 + 1}")
    n += 1
    for group in range(20):
        if n >= count:
            break
        lines.append(f"\tGruppe {group + 1} (Euro/sfr/DM)")
        n += 1
        for item in range(19):
            if n >= count:
                break
            lines.append(f"\t\tVorlage {n} f\xfcr Ausgaben und Einnahmen [V{n % 100000:05d}.xls]")
            n += 1
with open(os.path.join(folder, "tree.dat"), "wb") as f:
    f.write("\r\n".join(lines).encode("cp1252") + b"\r\n")
paragraph = "{\\b Hinweis:} Die Vorlagen lassen sich \\'e4ndern und speichern.\\par\n"
body = paragraph * (tips_bytes // len(paragraph) + 1)
with open(os.path.join(folder, "tips.rtf"), "w", encoding="ascii") as f:
    f.write("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 " + body + "}")
with open(os.path.join(folder, "start.inf"), "wb") as f:
    f.write(b"Title=Benchmark\r\n")
