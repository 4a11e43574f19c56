/*
 * Runs whole workbooks through import_rows_and_report against a real store and checks three
 * things: the text in each row's result column, the rows stored, and the closing summary. Sheets
 * are handled from persons to policies to plans and beneficiaries, since a row needs its parent
 * first. Rows are saved in batches of 50, one transaction each; to-dos and the result file follow.
 * Several tests interrupt this with a cancel, a failing trigger or a kill, and check which batches
 * remain.
 */
#include "import/run.h"

#include <set>

#include <sqlite3.h>

#include "db/customers/links.h"
#include "db/customers/save.h"
#include "db/todos.h"
#include "import/result.h"
#include "import/save.h"
#include "sheet/reader.h"
#include "support/kill.h"
#include "support/store.h"
#include "support/text_sheets.h"
#include "support/workbook.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;
using Lines = std::vector<std::string>;

const std::string kNew = "成功：新增";
const std::string kUpdated = "成功：已存在，已更新非空字段";

/// The rows are `pattern` with 1, 2, … in the place of "#".
TextSheet numbered(std::string name, std::string header, std::string_view pattern, int count) {
    // The header is row 0, so the sheet has count + 1 rows. Each "#" in the pattern is replaced,
    // not just the first.
    TextSheet sheet{std::move(name), {std::move(header)}};
    for (int number = 1; number <= count; ++number) {
        sheet.rows.push_back(replace_all(pattern, "#", std::to_string(number)));
    }
    return sheet;
}

// Holds one store for the test, so a second import meets the rows of the first. The folder is
// declared before the store because the store's files lie in it and must outlive it. The cancel
// flag is not reset between imports.
class ImportRunTest : public testing::Test {
protected:
    // Rows belong to the active owner, and look-ups see that owner's rows alone, so one has to be
    // set before importing.
    ImportRunTest() { must(set_active_owner(*db.lock(), "A", "")); }

    /// Gives the text in each row's result column.
    Lines import(const std::vector<TextSheet>& sheets) {
        // The sheets go through a real file, so reading is tested along with saving. The end is
        // kept in a member for the tests to inspect afterwards.
        const auto workbook = must(read_import_workbook(write_sheets(temp / "a.xlsx", sheets), {}));
        end =
            import_rows_and_report({db, workbook, cancel, [](auto&) {}, "张/三", temp / "results"});
        Lines results;
        // When no result file was made, the path is empty and the read fails, which gives no lines
        // instead of a failed test.
        const auto bytes = read_file(end.result);
        for (const RawSheet& sheet :
             bytes ? must(open_excel_workbook(*bytes)) : std::vector<RawSheet>()) {
            for (const RawCell& cell : sheet.cells) {
                // Results stand in the last column and contain a full-width colon; the heading
                // 导入结果 has none and is passed over. The summary sheet is excluded because it
                // repeats the results in another form.
                if (cell.column + 1 == sheet.width() && contains(cell.text, "：") &&
                    sheet.name != kImportSummarySheet) {
                    results.emplace_back(cell.text);
                }
            }
        }
        return results;
    }

    /// The columns of each row, joined by blanks.
    Lines stored(std::string_view table, std::string_view columns) {
        // Empty text still takes its place between two blanks, so an empty column shows up as a
        // double blank. Null would be skipped.
        return must(db.lock()->query_column<std::string>(
            fmt::format("SELECT concat_ws(' ', {}) FROM {} ORDER BY id", columns, table)));
    }

    void execute(std::string_view sql) { must(db.lock()->execute(sql)); }

    TempFolder temp;
    Guarded<LocalDb> db{must(open_store(temp.app_folders()))};
    Flag cancel;
    ImportEnd end;
};

TEST_F(ImportRunTest, APersonIsFoundByTheBestKeyAndKeepsWhatTheRowLacks) {
    must(upsert_cust_row(*db.lock(), "customer",
                         {.fields = {{"name", "甲"}, {"idNo", "I1"}, {"email", "a@b"}},
                          .pinned = true,
                          .locked = true,
                          .isManual = true}));
    // The identity number decides first: I1 finds the stored person, while I2 makes a new one
    // although C1 is already taken. The third row has no identity number and is found by C1. Phone
    // 2 is unknown, so it makes a second 乙, which the next row updates. The row with just a name
    // goes to the first 乙, whose age becomes 6.
    const TextSheet persons{"人员信息",
                            {"姓名|证件号码|客户号|联系电话|年龄", "改名|I1|C1||1", "乙|I2|C1||2",
                             "改名||C1|1|3", "乙|||2|4", "乙|||2|5", "乙||||6", "|I1|||7"}};
    EXPECT_THAT(import({persons}),
                ElementsAre(kUpdated, kNew, kUpdated, kNew, kUpdated, kUpdated, "失败：姓名为空"));
    // The email, the pin, the lock and the manual mark were not in the workbook and stay as they
    // were.
    EXPECT_THAT(
        stored("cust_customers", "f_name, f_idNo, f_age, f_email, pinned, locked, is_manual"),
        ElementsAre("改名 I1 3 a@b 1 1 1", "乙 I2 6  0 0 0", "乙  5  0 0 0"));

    // The same first row is new for another owner, although A has a person with I1.
    must(set_active_owner(*db.lock(), "B", ""));
    EXPECT_EQ(import({persons}).at(0), kNew);
}

TEST_F(ImportRunTest, ARowFindsItsParentInTheWorkbookOrTheStore) {
    import({{"人员信息",
             { "姓名|客户号",
               "旧|1",
               "旧|2",
               "甲|3" }},
            { "保单信息",
              { "联系人|保单号|保费",
                "旧|P0" } }});
    EXPECT_THAT(import({{"人员信息", {"姓名|客户号", "甲|4", "甲|5"}},
                        {"保单信息",
                         {"联系人|保单号|投保人|被保人", "甲|P1|旧", "无|P1||旧", "甲|P1",
                          "|P2|无|也无", "|P3", "甲"}},
                        {"保单险种信息",
                         {"保单号|险种名称|险种类型|险种代码", "P0|寿|主", "P0|寿|附", "P0|寿|主",
                          "P1|寿|主|X", "P1|||X", "P1||主", "P2|寿"}},
                        {"保单受益人信息",
                         {"保单号|受益人姓名|受益顺序", "P0|子|1", "P0|子", "P0|子", "P0"}}}),
                ElementsAre(kNew, kNew, //
                            kNew, kNew, kUpdated, "失败：未找到对应的人员信息：无",
                            "失败：未找到对应的人员信息：联系人为空", "失败：保单号为空", //
                            kNew, kNew, kUpdated, kNew, kUpdated, "失败：险种名称与险种代码均为空",
                            "失败：未找到保单号对应的保单信息：P2", //
                            kNew, kNew, kUpdated, "失败：受益人姓名为空"));
    // By sheet, 2 + 3 + 5 + 3 rows succeed and 0 + 3 + 2 + 1 fail.
    EXPECT_EQ(end.progress.okCount, 13);
    EXPECT_EQ(end.progress.failCount, 6);
    // The first P1 belongs to customer 4, the first 甲 of this workbook, not to customer 3, the 甲
    // stored before. The contact 无 is unknown, so the second P1 falls back to the insured 旧 and
    // goes to customer 1, the first of the two by that name. The same number under two persons
    // makes two policies.
    EXPECT_THAT(stored("cust_policies", "f_polNo, customer_id"),
                ElementsAre("P0 1", "P1 4", "P1 1"));
    // P0 is found in the store. Of the two policies numbered P1, the plan goes to the first. Its
    // second row, with the code alone, updates the same plan.
    EXPECT_THAT(stored("cust_plans", "policy_id, customer_id"), ElementsAre("1 1", "1 1", "2 4"));

    must(set_active_owner(*db.lock(), "B", ""));
    // Calls the saving directly with parent id 1, which exists but belongs to owner A. The parent
    // has to be checked against the owner at this point too, not just when the workbook is
    // matched.
    for (const auto& [kind, failure] :
         {std::pair(&kPolicy, "所属人员不存在"), {&kPlan, "所属保单不存在"}}) {
        const ImportFields fields{kind, std::vector<std::string_view>(kind->fields.size(), "x")};
        EXPECT_EQ(failure_of(save_import_rows(*db.lock(), *kind, {{fields, 1}}).at(0)), failure);
    }
}

TEST_F(ImportRunTest, ABenefitLeftToTheLegalHeirsIsATodoForWhoeverCanBeReached) {
    import({{"人员信息",
             { "姓名|联系电话",
               "旧|13800000000" }},
            { "保单信息",
              { "联系人|保单号|投保人手机号",
                "旧|P0|130" } }});
    import({{"人员信息",
             { "姓名|联系电话",
               "甲|13800000001" }},
            {"保单信息",
             { "联系人|保单号|投保人|投保人手机号",
               "甲|P1|乙|131",
               "甲|P2",
               "旧|P3|丙",
               "甲|P4" }},
            { "保单受益人信息",
              { "保单号|受益人姓名|受益人类型|投保人",
                "P0|法定||丁",
                "P1|法定继承人||丁",
                "P2|法定受益人|身故",
                "P3|法定",
                "P4|法定|生存受益人",
                "P4|法定继承人之一" } }});
    // Six beneficiaries, four to-dos: the survival beneficiary and 法定继承人之一, which is not one of
    // the accepted names, get none.
    EXPECT_EQ(end.progress.todoAdded, 4);
    // For a contact in the workbook, the to-do names that person and prefers the phone on the
    // policy: 131 for P1, and the person's own number for P2, which has none. P0 and the contact
    // of P3 come from the earlier import; there the applicant is named, 丁 or 丙, and the phone
    // stays empty.
    EXPECT_THAT(stored("todo_items", "data_type, data_id, contact_name, contact_phone"),
                testing::UnorderedElementsAre("beneficiary 1 丁 ", "beneficiary 2 甲 131",
                                              "beneficiary 3 甲 13800000001", "beneficiary 4 丙 "));
}

TEST_F(ImportRunTest, NamesakesGetATodoEachThatOpensTheirOwnProfile) {
    // Same name, different identity numbers, so these are two persons. Each lacks a phone and has
    // an expired document, which makes 2 * 2 = 4 to-dos.
    const std::vector<TextSheet> sheets = {
        {"人员信息", {"姓名|证件号码|证件有效期", "张三|I1|2020-01-01", "张三|I2|2020-01-01"}}};
    import(sheets);
    EXPECT_EQ(end.progress.todoAdded, 4);
    // Follows each to-do to the customer it would open, with 0 for none. The store is locked only
    // while this runs, so that the next import can lock it.
    const auto opened = [&] {
        Lines lines;
        auto store = db.lock();
        for (const TodoItem& todo : must(list_todos(*store))) {
            const auto customer = must(find_todo_customer_id(*store, todo.dataType, todo.dataId));
            lines.push_back(fmt::format("{} {}", todo.classifyCode, customer.value_or(0)));
        }
        return lines;
    };
    EXPECT_THAT(opened(), testing::UnorderedElementsAre("phone_incomplete 1", "phone_incomplete 2",
                                                        "id_expire_before_export 1",
                                                        "id_expire_before_export 2"));

    import(sheets);
    // The to-dos are still there from the first run and must not be added again.
    EXPECT_EQ(end.progress.todoAdded, 0);
    EXPECT_EQ(opened().size(), 4);
}

TEST_F(ImportRunTest, TheResultCopiesEverySheetAndSumsUp) {
    import({{"说明",
             { "姓名|性别",
               "",
               "||=1+1" }},
            {"导入汇总",
             { "旧的" }},
            {"人员信息",
             { "名单",
               "姓名|联系电话",
               "甲||x",
               "-",
               "|1" }},
            { "保单险种信息",
              { "险种名称|保额" } }});
    // The slash of the account would start a folder, so it becomes "_". The 14 digits are the
    // time.
    EXPECT_THAT(path_text(end.result.filename()), MatchesRegex("张_三[0-9]{14}\\.xlsx"));
    EXPECT_TRUE(is_user_only(end.result) && is_user_only(end.result.parent_path()));

    const std::vector<ReadSheet> sheets = read_workbook(end.result);
    // The summary that came with the workbook is dropped, and the new one stands last.
    ASSERT_THAT(each(sheets, &ReadSheet::name),
                ElementsAre("说明", "人员信息", "保单险种信息", "导入汇总"));
    // A sheet that is not imported gets no result column, and "=1+1" stays text.
    EXPECT_THAT(sheets[0].rows, ElementsAre("姓名|性别|", "||", "||=1+1"));
    // The heading row is found below a title. The widest row has three cells, so results go into
    // the fourth column. The row with "-" is not counted as data and gets no result.
    EXPECT_THAT(sheets[1].rows, ElementsAre("名单|||", "姓名|联系电话||导入结果",
                                            "甲||x|成功：新增", "-|||", "|1||失败：姓名为空"));
    EXPECT_THAT(sheets[1].widths, ElementsAre(16, 16, 16, 44));
    const auto& styles = sheets[1].styles;
    // Success is green in the result column; in a failed row the copied cells turn red as well.
    EXPECT_THAT((Lines{styles[1][3], styles[2][0], styles[2][3], styles[4][1]}),
                ElementsAre("Microsoft YaHei, 11, bold, on D8E2EF, center", "Microsoft YaHei, 11",
                            "Microsoft YaHei, 11, 15803D", "Microsoft YaHei, 11, FF0000"));
    // Row numbers are those of the sheet, title included: 甲 stands in row 3 and the failed row in
    // row 5. The result text is split at its colon into the last two columns.
    EXPECT_THAT(sheets[3].rows,
                ElementsAre("客户资料导入汇总|||||", "账号|张/三||||", "导入文件|a.xlsx||||",
                            StartsWith("开始时间|2"), StartsWith("结束时间|2"), "状态|已完成||||",
                            "新增待办事项|1 条||||", "|||||", "类型|总数|成功|失败|未处理|",
                            "人员信息|#2|#1|#1|#0|", "保单险种信息|#0|#0|#0|#0|", "|||||",
                            "导入明细|||||", "序号|工作表|行号|名称/标识|结果|说明",
                            "#1|人员信息|#3|甲|成功|新增", "#2|人员信息|#5||失败|姓名为空"));

    // Dots and blanks are stripped from both ends, then the colon and the backslash each become
    // "_". When nothing is left, a fixed name is used.
    EXPECT_EQ(result_file_stem(" .\u3000..a:\\b. "), "a__b");
    EXPECT_EQ(result_file_stem(". . ."), "本机");
}

TEST_F(ImportRunTest, ACancelEndsAfterTheBatchAndKeepsItsTodos) {
    // SQLite calls the hook in the middle of the second batch. It takes a plain function, so the
    // flag is passed as its argument.
    const auto cancel_at_row_60 = [](void* flag, int, const char*, const char*, sqlite3_int64 id) {
        if (id == 60) {
            static_cast<Flag*>(flag)->set();
        }
    };
    sqlite3_update_hook(db.lock()->handle(), cancel_at_row_60, &cancel);
    const Lines results = import({numbered("人员信息", "姓名|性别", "客户#", 220),
                                  {"保单信息", {"联系人|保单号|保费", "客户1|P1"}}});
    // Row 60 belongs to rows 51 to 100, which are still completed. The other 120 persons and the
    // policy make 121 rows not handled, 221 in all. The 100 saved persons still get their to-dos.
    Lines expected(100, kNew);
    expected.resize(221, "未处理：导入已取消，未处理");
    EXPECT_EQ(results, expected);
    EXPECT_EQ(stored("cust_customers", "f_name").back(), "客户100");
    EXPECT_TRUE(end.progress.cancelled && !end.progress.ok && end.progress.finished);
    EXPECT_EQ(end.progress.message, "导入已取消");
    EXPECT_EQ(end.progress.todoAdded, 100);
}

TEST_F(ImportRunTest, AFailureOfTheStoreCostsItsRowOrItsWholeBatchAndNothingElse) {
    // The second is what a full disk does to a transaction.
    execute(
        "CREATE TRIGGER one BEFORE INSERT ON cust_customers WHEN new.f_name = '2' "
        "BEGIN SELECT raise(ABORT, 'refused'); END");
    // ABORT undoes one statement and leaves the transaction open; ROLLBACK ends the transaction
    // and takes the rows already inserted with it.
    execute(
        "CREATE TRIGGER batch BEFORE INSERT ON cust_customers WHEN new.f_name = '60' "
        "BEGIN SELECT raise(ROLLBACK, 'full'); END");
    // Row 2 fails alone. Row 60 costs rows 51 to 100, including the nine saved before it, and row
    // 101 succeeds in the next batch. That leaves 49 + 1 = 50 persons.
    Lines expected(50, kNew);
    expected[1] = "失败：refused";
    expected.resize(100, "失败：full");
    expected.push_back(kNew);
    EXPECT_EQ(import({numbered("人员信息", "姓名|性别", "#", 101)}), expected);
    EXPECT_EQ(stored("cust_customers", "id").size(), 50);

    // Makes both closing steps fail: the table for to-dos is gone, and a file stands where the
    // results folder should be. The import still counts as done, with both failures in its
    // message, and the person is stored.
    execute("DROP TABLE todo_items");
    std::filesystem::remove_all(temp / "results");
    temp.write("results", "a file");
    import({{ "人员信息", { "姓名|性别", "甲" } }});
    EXPECT_THAT(end.progress.message,
                MatchesRegex("导入完成；待办生成失败：.+；结果文件生成失败：.+"));
    EXPECT_TRUE(end.progress.ok && end.result.empty());
    EXPECT_EQ(stored("cust_customers", "f_name").back(), "甲");
}

TEST_F(ImportRunTest, NoLookUpGrowsWithTheRowsThatShareAPartOfItsKey) {
    // Gives the number of SQLite instructions that an import takes with count rows for each
    // pattern. A separate owner for each size keeps the earlier run's rows out of the look-ups. In
    // each pattern one part of the key varies while the others are shared, so a look-up by the
    // shared part alone would pass over more and more rows.
    const auto steps_for = [&](int count) {
        must(set_active_owner(*db.lock(), std::to_string(count), ""));
        const auto rows = [&](const char* name, const char* header, const Lines& patterns) {
            TextSheet sheet{name, {header}};
            for (const std::string& pattern : patterns) {
                // Each call of numbered starts with an empty heading, which is skipped when the
                // rows are put together.
                const Lines more = numbered("", "", pattern, count).rows;
                sheet.rows.insert(sheet.rows.end(), more.begin() + 1, more.end());
            }
            return sheet;
        };
        std::int64_t steps = 0;
        // Called after each instruction. A nonzero return would interrupt the statement, and a
        // count that grows from 0 does not give one.
        const auto step = [](void* total) {
            return ++*static_cast<std::int64_t*>(total) < 0 ? 1 : 0;
        };
        sqlite3_progress_handler(db.lock()->handle(), 1, step, &steps);
        import({rows("人员信息", "姓名|联系电话|客户号|证件号码",
                     {"甲|#", "乙#|1", "甲", "甲||#", "甲|||#"}),
                rows("保单信息", "联系人|保单号|投保人", {"甲|P#", "乙#|Q", "无#|R|甲"}),
                rows("保单险种信息", "保单号|险种名称|险种代码", {"P1|#", "P1||#", "无#|寿"}),
                rows("保单受益人信息", "保单号|受益人姓名|受益顺序", {"P1|#", "P1|子|#"})});
        // The handler points at a local variable, so it must be removed before the function
        // returns.
        sqlite3_progress_handler(db.lock()->handle(), 0, nullptr, nullptr);
        return static_cast<double>(steps);
    };
    const double few = steps_for(100);
    // Four times the rows may take about four times the steps. If a look-up scanned the rows that
    // share a key, its part would grow sixteenfold and push the ratio past 4.1.
    EXPECT_LT(steps_for(400) / few, 4.1);
}

TEST(ImportKill, LeavesWholeBatchesInASoundStore) {
    const TempFolder files;
    const auto workbook = must(read_import_workbook(
        write_sheets(files / "a.xlsx", {numbered("人员信息", "姓名|性别", "#", 150)}), {}));
    std::set<std::int32_t> counts;
    // Each round starts with a new store and kills the import five writes later than the last. The
    // loop ends when the import finishes before the chosen write is reached.
    for (int write = 1, killed = 1; killed != 0; write += 5) {
        const TempFolder temp;
        // Creates the store beforehand, so that the kills hit the import and not the making of the
        // tables.
        must(open_store(temp.app_folders()));
        killed = kill_at_write(write, [&] {
            Guarded<LocalDb> db(must(open_store(temp.app_folders())));
            import_rows_and_report({db, workbook, {}, [](auto&) {}, "甲", temp / "results"});
        });
        LocalDb db = must(open_store(temp.app_folders()));
        ASSERT_EQ(must(db.query_value<std::string>("PRAGMA integrity_check")), "ok");
        // To-dos are saved together: after a kill there are either none or one for each of the 150
        // persons.
        ASSERT_EQ(must(db.count("todo_items")) % 150, 0);
        counts.insert(must(db.count("cust_customers")));
    }
    // No count between batches may occur, and all four must: a missing one would mean that the
    // kills did not reach that stage.
    EXPECT_THAT(counts, ElementsAre(0, 50, 100, 150));
}

} // namespace
} // namespace ostrel
