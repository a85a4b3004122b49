#!/usr/bin/env python3
"""Computes the balance sheet of the first order levels and the story's table
of task costs from the content, and writes both into content/README.md
between their markers.

  scripts/balance.py            rewrite the sheet in content/README.md
  scripts/balance.py --check    exit 1 when the README's sheet is out of date

Energy is what a player spends at the sources to make every order of a level
from nothing: an item of chain level k takes 2^(k-1) first-level items, and
one first-level item costs 1 / share energy, where share is the best share of
that item in any source's spawn table at that order level. The starting board
and the energy paid by experience levels are left out, so the figures are an
upper bound. Minutes are that energy at the refill rate, waiting only.

The story table walks the scenarios' tasks in the order the player pays them
(task groups in order, tasks by index inside a group) and gives, for each,
the order level by which a new player's coins, the orders' coins and the
coins of the tasks paid before cover the running total of the costs. It fails
when scenario 1's first task costs more than a new player has, when its second
task or any later one could be paid without the board, or when the orders of
every level cannot pay a task.
"""
import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent / "content"
BEGIN = "<!-- balance:begin (written by scripts/balance.py; do not edit by hand) -->"
END = "<!-- balance:end -->"
STORY_BEGIN = "<!-- story:begin (written by scripts/balance.py; do not edit by hand) -->"
STORY_END = "<!-- story:end -->"
LEVELS_SHOWN = 15
STARTING_COINS_ASSET = "Reward/CurrencyDataHandlerIds"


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


def starting_coins():
    wallet = load(STARTING_COINS_ASSET)
    ids = [entry["stringId"] for entry in wallet["rewardIds"]]
    return wallet["defaultValue"][ids.index("Coin")]


def order_coins_by_level():
    """Coins the orders and level rewards have paid once each level is done: [0, after 1, after 2, ...]."""
    paid = [0]
    for level in load("Orders/AllLevelDataSO")["levels"]:
        coins = sum(r["quantity"] for order in level["orders"] for r in order["orderRewards"]
                    if r["rewardId"]["stringId"] == "Coin")
        coins += sum(r["quantity"] for r in level.get("levelRewards", []) if r["rewardId"]["stringId"] == "Coin")
        paid.append(paid[-1] + coins)
    return paid


def task_index(task):
    level = task["taskLevel"]
    return level["taskIndex"] if isinstance(level, dict) else level


def reward_id(reward):
    rid = reward["rewardId"]
    return rid["stringId"] if isinstance(rid, dict) else rid


def scenario_tasks(n):
    """A scenario's tasks in the order they are offered."""
    world = ROOT / "Story" / f"scenario{n}_world"
    lists = []
    for name, key in ((f"char{n}", "tasksDataSO"), (f"room{n}", "tasksDataSO"),
                      (f"scenario{n}_common_data", "commonScenarioTasksDataSO")):
        with open(world / (name + ".json"), encoding="utf-8") as f:
            lists.append(json.load(f).get(key) or {})
    groups = {}
    for tasks in lists:
        for group in tasks.get("groupTaskDatas", []):
            for position in group.get("taskIndexes", []):
                groups.setdefault(group["groupIndex"], []).append(tasks["tasks"][position])
    return [t for g in sorted(groups) for t in sorted(groups[g], key=task_index)]


def story_table():
    start = starting_coins()
    paid_by = order_coins_by_level()
    rows = []
    spent = earned = 0
    n = 1
    while (ROOT / "Story" / f"scenario{n}_world").is_dir():
        for position, task in enumerate(scenario_tasks(n)):
            cost = task.get("taskCost", 0)
            spent += cost
            need = spent - start - earned
            level = next((i for i, coins in enumerate(paid_by) if coins >= need), None)
            where = f"scenario {n}, task {task_index(task)}"
            if level is None:
                raise SystemExit(f"{where}: the orders of every level do not pay for it ({need} coins short)")
            if n == 1 and position == 0 and cost > start:
                raise SystemExit(f"{where}: costs {cost}, more than the {start} coins a new player has")
            if (n, position) != (1, 0) and level == 0:
                raise SystemExit(f"{where}: can be paid without playing the board")
            earned += sum(r["quantity"] for r in task.get("rewards", []) if reward_id(r) == "Coin")
            rows.append(f"| {n} | {task_index(task)} | {task.get('taskTitle', '')} | {cost} | {spent} | "
                        f"{level if level else 'start'} |")
        n += 1
    return "\n".join([
        STORY_BEGIN,
        "",
        f"A new player has {start} coins; a task's own coin rewards count for the tasks after it.",
        "",
        "| Scenario | Task | Title | Cost | Spent so far | Paid by order level |",
        "|---:|---:|:--|---:|---:|---:|",
        *rows,
        "",
        STORY_END,
    ])


def replace_between(text, begin, end, body, readme):
    if begin not in text or end not in text:
        raise SystemExit(f"{readme}: the markers {begin!r} are missing")
    head, rest = text.split(begin, 1)
    _, tail = rest.split(end, 1)
    return head + body + tail


def main():
    readme = ROOT / "README.md"
    text = readme.read_text(encoding="utf-8")
    updated = replace_between(text, BEGIN, END, sheet(), readme)
    updated = replace_between(updated, STORY_BEGIN, STORY_END, story_table(), readme)
    if "--check" in sys.argv[1:]:
        if updated != text:
            print("content/README.md: the balance sheet is out of date; run scripts/balance.py")
            return 1
        return 0
    readme.write_text(updated, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
