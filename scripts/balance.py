#!/usr/bin/env python3
"""Computes the balance sheet of the first order levels from the content and
writes it into content/README.md between the balance markers.

  scripts/balance.py            rewrite the sheet in content/README.md
  scripts/balance.py --check    exit 1 when the README's sheet is out of date

Energy is what a player spends at the sources to make every order of a level
from nothing: an item of chain level k takes 2^(k-1) first-level items, and
one first-level item costs 1 / share energy, where share is the best share of
that item in any source's spawn table at that order level. The starting board
and the energy paid by experience levels are left out, so the figures are an
upper bound. Minutes are that energy at the refill rate, waiting only.
"""
import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent / "content"
BEGIN = "<!-- balance:begin (written by scripts/balance.py; do not edit by hand) -->"
END = "<!-- balance:end -->"
LEVELS_SHOWN = 15


def load(name):
    with open(ROOT / (name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def items_by_id():
    found = {}
    for asset in ("Items/BoardItems", "Items/SourceItems"):
        for category in load(asset)["categoryDataSOs"]:
            for item in category.get("items", []):
                found[item["itemId"]] = dict(item, categoryId=category["categoryId"])
    return found


def first_of_chain(items, item_id):
    """The level-1 id of the chain an item belongs to, and the item's level."""
    item = items[item_id]
    for other in items.values():
        if other["categoryId"] == item["categoryId"] and other.get("level", 1) == 1:
            return other["itemId"], item.get("level", 1)
    raise SystemExit(f"{item_id}: its chain has no level 1")


def best_share(sources, item_id, level):
    best = 0.0
    for source in sources:
        for table in source.get("itemProbabilityDatas", []):
            r = table["levelRange"]
            if not (r["min"] <= level <= r["max"]):
                continue
            total = sum(i["probability"] for i in table["itemInfos"])
            for info in table["itemInfos"]:
                if info["itemId"]["stringId"] == item_id and total > 0:
                    best = max(best, info["probability"] / total)
    return best


def sheet():
    items = items_by_id()
    sources = [i for i in items.values() if i.get("itemType") == 17]
    levels = load("Orders/AllLevelDataSO")["levels"]
    energy_data = load("Energy/EnergyDataSO")
    refill = energy_data["refillTime"]
    thresholds = [e["experiencePoints"] for e in load("Progression/ExperienceLevels")["experienceLevels"]]
    gates = {g["level"]: g["experienceLevel"] for g in load("Orders/ProgressController")["progressList"]}

    rows = []
    totals = [0, 0, 0, 0.0]
    xp_total = 0
    for level in levels[:LEVELS_SHOWN]:
        n = level["levelNo"]
        energy = 0.0
        coins = xp = 0
        for order in level["orders"]:
            for wanted in order["ordersItems"]:
                first, k = first_of_chain(items, wanted["stringId"])
                share = best_share(sources, first, n)
                if share <= 0:
                    raise SystemExit(f"order level {n}: no source hands out {first}")
                energy += 2 ** (k - 1) / share
            for reward in order["orderRewards"]:
                if reward["rewardId"]["stringId"] == "Coin":
                    coins += reward["quantity"]
                elif reward["rewardId"]["stringId"] == "XP Point":
                    xp += reward["quantity"]
        xp_total += xp
        xp_level = 1 + sum(1 for t in thresholds if t <= xp_total)
        energy = math.ceil(energy)
        minutes = energy * refill / 60.0
        gate = f"XP {gates[n]}" if n in gates else ""
        rows.append(f"| {n} | {len(level['orders'])} | {gate} | {energy} | {coins} | {xp} | {xp_total} | "
                    f"{xp_level} | {minutes:.0f} |")
        totals[0] += energy
        totals[1] += coins
        totals[2] += xp
        totals[3] += minutes
    lines = [
        BEGIN,
        "",
        f"Energy refills one point every {refill} s, up to {energy_data['maxEnergyCount']}.",
        "",
        "| Order level | Orders | Gate | Energy | Coins | XP | XP so far | XP level after | Minutes at refill |",
        "|---:|---:|:--|---:|---:|---:|---:|---:|---:|",
        *rows,
        f"| **all** | | | **{totals[0]}** | **{totals[1]}** | **{totals[2]}** | | | **{totals[3]:.0f}** |",
        "",
        END,
    ]
    return "\n".join(lines)


def main():
    readme = ROOT / "README.md"
    text = readme.read_text(encoding="utf-8")
    if BEGIN not in text or END not in text:
        raise SystemExit(f"{readme}: the balance markers are missing")
    head, rest = text.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    updated = head + sheet() + tail
    if "--check" in sys.argv[1:]:
        if updated != text:
            print("content/README.md: the balance sheet is out of date; run scripts/balance.py")
            return 1
        return 0
    readme.write_text(updated, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
