// The upload buttons and the branch registry on a demo database: requests
// before data, the catalogue for every own branch, typed start dates, the
// origin code after the key or the branch changes, the branch grid, and the
// sales-by-hour lines queued with the upload encoding.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/fixture_console.h"
#include "jet/convert.h"
#include "jet/dates.h"
#include "support/fixture.h"

namespace mantora::sync {
namespace {

using jet::Value;
using posdb::Fixture;

// Base for every test here: `f` owns the demo database, and the helpers read the comunicaciones
// queue so that a test can compare only the rows one click appended.
class Uploads : public console::testing::FixtureConsole {
 protected:
  // Three demo days give rvent rows on more than one date, which the start-date test needs so that
  // its date filter keeps some rows but not all of them.
  Uploads() : f({.demo_days = 3}) {}
  // Returns the single value of a one-cell query as a number; `params` bind the `?` placeholders
  // in order.
  double num(const std::string& sql, const std::vector<Value>& params = {}) { return f.scalar(sql, params).number(); }
  /// The queue rows written since the queue was `mark` rows long: "Servicio Tabla Funcion Origen" each, by ID.
  std::vector<std::string> queued_since(double last_id) {
    std::vector<std::string> out;
    // The strict `ID >` leaves out the row at the mark itself, and ordering by ID keeps the order
    // in which rows were inserted, which is the order under test.
    auto rs = f.db().query("SELECT Servicio, Tabla, Funcion, Origen FROM comunicaciones WHERE ID > ? ORDER BY ID",
                           {Value::double_(last_id)});
    // Servicio and Tabla go through invariant text and Funcion and Origen through as_string, so a
    // row reads like "2 1 A " followed by the origin.
    for (const auto& row : rs.rows)
      out.push_back(jet::to_invariant_text(row[0]) + " " + jet::to_invariant_text(row[1]) + " " + row[2].as_string() +
                    " " + row[3].as_string());
    return out;
  }
  // On an empty queue MAX(ID) is NULL, and IIF turns it into 0, so queued_since(last_id()) then
  // returns every later row.
  double last_id() { return num("SELECT IIF(MAX(ID) IS NULL, 0, MAX(ID)) FROM comunicaciones"); }
  // Used where a test only needs to show that a click queued nothing at all.
  long queue_count() { return static_cast<long>(num("SELECT COUNT(*) FROM comunicaciones")); }

  Fixture f;
};

// The rows of `rows` collapsed into "line xN" runs, so that orders read at a glance.
std::vector<std::string> runs(const std::vector<std::string>& rows) {
  // Only adjacent equal rows merge, so a line that comes back later starts a new run:
  // {"a","a","b","a"} gives {"a x2","b x1","a x1"}. An empty input gives an empty result.
  std::vector<std::string> out;
  size_t i = 0;
  while (i < rows.size()) {
    size_t j = i;
    while (j < rows.size() && rows[j] == rows[i]) ++j;
    out.push_back(rows[i] + " x" + std::to_string(j - i));
    i = j;
  }
  return out;
}

TEST_F(Uploads, CatalogueRequestsComeBeforeTheirRowsAndNegativeStockStaysHome) {
  // The row with the lowest Codigo gets negative stock and the row with the highest gets NULL
  // stock.
  f.db().execute("UPDATE insumos SET inventario = '-1' WHERE Codigo = (SELECT MIN(Codigo) FROM insumos)");
  f.db().execute("UPDATE insumos SET inventario = NULL WHERE Codigo = (SELECT MAX(Codigo) FROM insumos)");
  // Both altered rows are expected to be left out of the A run, hence the minus 2. This assumes
  // the MIN and MAX Codigo are two different rows.
  const long insumos = static_cast<long>(num("SELECT COUNT(*) FROM insumos")) - 2;
  const long productos = static_cast<long>(num("SELECT COUNT(*) FROM productos"));
  const long recetas = static_cast<long>(num("SELECT COUNT(*) FROM Rzs"));
  start_on(f);
  const std::string origin = w->CodigoOrigen;
  // The mark is taken after start-up, so rows queued while the window opens are not counted.
  const double mark = last_id();
  w->click("Command9");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] Proceso terminado"});
  // The expected order is one E row then the A rows for each of the first two sources, then the
  // third source's A rows with no E row before them.
  EXPECT_EQ(runs(queued_since(mark)), (std::vector<std::string>{
                                          "1 1 E " + origin + " x1",
                                          "2 1 A " + origin + " x" + std::to_string(insumos),
                                          "1 2 E " + origin + " x1",
                                          "2 2 A " + origin + " x" + std::to_string(productos),
                                          "2 3 A " + origin + " x" + std::to_string(recetas),
                                      }));
  // No row anywhere in the queue may be left with Enviado unset.
  EXPECT_EQ(num("SELECT COUNT(*) FROM comunicaciones WHERE Enviado IS NULL"), 0);
}

TEST_F(Uploads, UnreadableSourceQueuesNoEraseRequest) {
  // With Rzs gone the last source fails. The unchanged count shows that the E and A rows of the
  // earlier sources are not left behind either.
  f.db().execute("DROP TABLE Rzs");
  start_on(f);
  const long before = queue_count();
  w->click("Command9");
  EXPECT_EQ(queue_count(), before);
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_EQ(ui.lines()[0].find("Proceso terminado"), std::string::npos);
}

TEST_F(Uploads, CatalogueForEveryOwnBranchUnderItsOriginAndTheOriginStays) {
  f.db().execute("UPDATE insumos SET inventario = '-1' WHERE Codigo = (SELECT MIN(Codigo) FROM insumos)");
  const std::string key = f.scalar("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Clave'").as_string();
  // Exactly one registry row belongs to another client; it must get no catalogue, since only 001
  // to 003 are expected.
  ASSERT_EQ(num("SELECT COUNT(*) FROM SucYAgen WHERE idCliente <> ?", {Value::string(key)}), 1);  // a foreign one
  const long insumos = static_cast<long>(num("SELECT COUNT(*) FROM insumos"));
  const long productos = static_cast<long>(num("SELECT COUNT(*) FROM productos"));
  const long recetas = static_cast<long>(num("SELECT COUNT(*) FROM Rzs"));
  start_on(f);
  const std::string origin = w->CodigoOrigen;
  const double mark = last_id();
  w->click("Command25");
  EXPECT_EQ(ui.lines(), std::vector<std::string>{"[Mantora] proceso terminado"});
  std::vector<std::string> expected;
  // Each own branch gets the whole five-run sequence under the origin key + branch, one branch
  // after another.
  for (const char* branch : {"001", "002", "003"}) {
    const std::string o = key + branch;
    expected.insert(expected.end(),
                    {"1 1 E " + o + " x1", "2 1 A " + o + " x" + std::to_string(insumos), "1 2 E " + o + " x1",
                     "2 2 A " + o + " x" + std::to_string(productos), "2 3 A " + o + " x" + std::to_string(recetas)});
  }
  EXPECT_EQ(runs(queued_since(mark)), expected);
  // The per-branch origins used while queuing must not stay in CodigoOrigen afterwards.
  EXPECT_EQ(w->CodigoOrigen, origin);
}

TEST_F(Uploads, CatalogueForEveryBranchWithAFailingSourceQueuesNothingAndKeepsTheOrigin) {
  // Dropping productos makes the second source fail, so nothing may be queued for any branch.
  f.db().execute("DROP TABLE productos");
  start_on(f);
  const std::string origin = w->CodigoOrigen;
  const long before = queue_count();
  w->click("Command25");
  EXPECT_EQ(queue_count(), before);
  EXPECT_EQ(w->CodigoOrigen, origin);
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_EQ(ui.lines()[0].find("proceso terminado"), std::string::npos);
  // A later upload must still queue under the start-up origin, not under the last branch the loop
  // reached.
  w->click("Command8");
  EXPECT_EQ(f.scalar("SELECT Origen FROM comunicaciones WHERE ID = (SELECT MAX(ID) FROM comunicaciones)"),
            Value::string(origin));
}

// Every upload that asks a start date, with a date typed in a form it refuses.
TEST_F(Uploads, RefusedStartDatesAndCancelQueueNothing) {
  start_on(f);
  const long before = queue_count();
  // Six buttons, each tried with all fourteen answers; every pair runs as its own click.
  const char* buttons[] = {"cmdComRvent", "cmdServidorCongen", "cmdComAsistencia",
                           "Command24",   "Command31",         "Command34"};
  // Refused forms include day-first order, impossible months and days, quote or # delimiters, an
  // empty answer, no separators, mixed separators, trailing text, zeros and a time part. A nullopt
  // answer is a cancel.
  const std::optional<std::string> answers[] = {
      "05/03/2026",
      "2026/13/01",
      "2026/02/30",
      "2026/03/05' or '1'='1",
      "2026/03/05# or #1/1/1900",
      "#2026/03/05#",
      "",
      "20260305",
      "2026/03-05",
      "2026/3/5x",
      "abc",
      "0/0/0",
      "2026/03/05 10:00:00",
      std::nullopt,
  };
  for (const char* button : buttons) {
    for (const std::optional<std::string>& answer : answers) {
      SCOPED_TRACE(std::string(button) + " " + answer.value_or("(cancel)"));
      // Clearing before each click makes the line counts below apply to that click alone.
      ui.clear();
      ui.inputs.push_back(answer);
      w->click(button);
      EXPECT_EQ(queue_count(), before);
      // The prompt, then one refusal (none for a cancel).
      ASSERT_EQ(ui.lines().size(), answer ? 2u : 1u);
      EXPECT_EQ(ui.shown()[0].title, "Fecha");
      if (answer) {
        EXPECT_NE(ui.lines()[1].find("formato YYYY/mm/dd"), std::string::npos);
      }
    }
  }
}

TEST_F(Uploads, AcceptedStartDateSelectsThatDayAndLater) {
  const double today = f.scalar("SELECT MAX(Fecha) FROM rvent").number();
  // The day before the latest rvent date, typed with dashes, e.g. "2026-03-04", so this all-dash
  // form is accepted while "2026/03-05" is refused.
  const std::string typed_dash = [&] {
    jet::DateParts p = jet::date_parts(today - 1);
    char t[16];
    std::snprintf(t, sizeof t, "%04d-%02d-%02d", p.year, p.month, p.day);
    return std::string(t);
  }();
  const long rows = static_cast<long>(num("SELECT COUNT(*) FROM rvent WHERE Fecha >= ?", {Value::date(today - 1)}));
  // These two bounds prove the filter cuts the table rather than keeping all of it or none of it.
  ASSERT_GT(rows, 0);
  ASSERT_LT(rows, num("SELECT COUNT(*) FROM rvent"));
  start_on(f);
  const double mark = last_id();
  ui.inputs.push_back(typed_dash);
  w->click("cmdComRvent");
  EXPECT_EQ(ui.lines().back(), "[Mantora] Informacion correctamente Actualizada");
  // Only A rows are expected, with no E row, and their count equals the rvent rows on or after the
  // typed day.
  EXPECT_EQ(runs(queued_since(mark)),
            std::vector<std::string>{"2 7 A " + w->CodigoOrigen + " x" + std::to_string(rows)});
}

TEST_F(Uploads, JournalEraseRequestsComeFirstAndTheDayGoesToThePicker) {
  const long konta = static_cast<long>(num("SELECT COUNT(*) FROM konta"));
  ASSERT_GT(konta, 0);
  start_on(f);
  const double mark = last_id();
  ui.inputs.push_back("2026/01/31");
  w->click("Command34");
  const std::string o = w->CodigoOrigen;
  // Two E rows come first, then one A row per konta row, so the typed date does not filter konta.
  EXPECT_EQ(runs(queued_since(mark)),
            (std::vector<std::string>{"1 27 E " + o + " x2", "2 27 A " + o + " x" + std::to_string(konta)}));
  // The first E row by ID carries "2019", and exactly one E row carries "2020".
  EXPECT_EQ(f.scalar("SELECT Campo2 FROM comunicaciones WHERE Servicio = 1 AND Tabla = 27 ORDER BY ID"),
            Value::string("2019"));
  EXPECT_EQ(num("SELECT COUNT(*) FROM comunicaciones WHERE Servicio = 1 AND Tabla = 27 AND Campo2 = '2020'"), 1);
  // The typed day is stored in the picker as the date serial for 31 January 2026.
  EXPECT_EQ(w->state("fecha").date, jet::date_serial(2026, 1, 31));
  EXPECT_EQ(ui.lines().size(), 1u);  // the prompt; no closing message
}

TEST_F(Uploads, OriginFollowsTheKeyAndTheRegisteredBranch) {
  start_on(f);
  // A quote in the key must pass into the origin unchanged: the origin is the key followed by the
  // registered branch code.
  w->set_text("TextClave", "NU'EVA9");
  w->click("BtnClave");
  const std::string branch =
      f.scalar("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Codigo Sucursales y Agencias'").as_string();
  EXPECT_EQ(w->CodigoOrigen, "NU'EVA9" + branch);

  // A quote in the branch code and in its name: stored as typed, and every later row carries it.
  w->set_text("txtCodigoSyA", "0'2");
  w->set_text("txtNombreSyA", "Sede O'Neil");
  w->click("BtnAdSucursal");
  // After a branch is registered, the origin is the same key joined to the new code, quote
  // included.
  EXPECT_EQ(w->CodigoOrigen, "NU'EVA90'2");
  EXPECT_EQ(f.scalar("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Nombre Sucursales y Agencias'"),
            Value::string("Sede O'Neil"));
  ui.clear();
  const double mark = last_id();
  w->click("Command8");
  w->click("Command27");
  EXPECT_EQ(failures(), std::vector<std::string>{});
  const long users = static_cast<long>(num("SELECT COUNT(*) FROM PW"));
  // Both uploads carry the quoted origin: one row for Command8, then one row per PW user.
  EXPECT_EQ(runs(queued_since(mark)),
            (std::vector<std::string>{"1 13 A NU'EVA90'2 x1", "2 25 A NU'EVA90'2 x" + std::to_string(users)}));
  EXPECT_EQ(ui.lines(), (std::vector<std::string>{"[Mantora] solicitud enviada",
                                                  "[Mantora] Informacion correctamente Actualizada"}));
}

TEST_F(Uploads, BranchGridListsOnlyTheOwnKey) {
  // A branch of another client must not appear in the grid.
  f.db().execute("INSERT INTO SucYAgen (idCliente, idSyA, Nombre) VALUES ('OTRA', '009', 'Ajena')");
  start_on(f);
  w->click("cmdCargarListaSucAgen");
  const std::vector<std::string>& lines = w->state("msgListaSucAgen").grid_lines;
  // The header row comes first, then the own branches in code order, with tab-separated columns.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Nombre\tidSyA\tdireccion\ttelefono",
                       "Sede Centro\t001\tCalle 85 # 12 - 40\t6012345678",
                       "Sede Norte\t002\tAvenida 19 # 134 - 20\t6017654321",
                       "Punto Aeropuerto\t003\tAvenida El Dorado # 103 - 09\t6019988776",
                   }));
  EXPECT_TRUE(ui.lines().empty());
}

TEST_F(Uploads, CaptionsAfterTheAccountsUploadAndCancelShowsNoClosingMessage) {
  start_on(f);
  // After a completed upload the button shows this caption.
  w->click("cmdComunicacionCxPg");
  EXPECT_EQ(w->state("cmdComunicacionCxPg").caption, "Subir datos CxPg en servidor");
  EXPECT_EQ(ui.lines().back(), "[Mantora] Informacion correctamente Actualizada");

  ui.clear();
  // Zero steps cancels before any row is written. The caption is still set back, and the only
  // message is the cancel notice.
  ui.cancel_after_steps = 0;
  const long before = queue_count();
  w->click("cmdComunicacionMovInv");
  EXPECT_EQ(queue_count(), before);
  EXPECT_EQ(w->state("cmdComunicacionMovInv").caption, "Subir datos MovInv al servidor");
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_NE(ui.lines()[0].find("Proceso cancelado"), std::string::npos);
}

TEST_F(Uploads, CaptionIsPutBackWhenTheSourceFails) {
  // With correcciones gone the upload fails. The caption is set back and the window no longer
  // counts as running.
  f.db().execute("DROP TABLE correcciones");
  start_on(f);
  w->click("Command10");
  EXPECT_EQ(w->state("Command10").caption, "Subir Correciones");
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_EQ(ui.lines()[0].find("Proceso terminado"), std::string::npos);
  EXPECT_FALSE(w->running());
}

TEST_F(Uploads, SalesByHourAndTableAreQueuedWithTheUploadEncoding) {
  // Emptying congen and rvent leaves the single inserted row as the only input, so exactly two
  // queue rows are expected.
  f.db().execute("DELETE FROM congen");
  f.db().execute("DELETE FROM rvent");
  f.insert("congen", {{"Concepto", "Ventas"},
                      {"Valor", 2500.5},
                      {"IdMesa", 5},
                      {"Hora", Value::date(jet::time_serial(14, 30, 0))},
                      {"Fecha", Value::date(jet::date_serial(2026, 3, 7))}});
  start_on(f);
  const std::string branch =
      f.scalar("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Codigo Sucursales y Agencias'").as_string();
  const double mark = last_id();
  w->click("Command1");
  EXPECT_EQ(failures(), std::vector<std::string>{});
  auto rs = f.db().query(
      "SELECT Origen, Enviado, Campo2, Campo3, Campo5, Campo7, Campo8 FROM comunicaciones WHERE ID > ? ORDER BY Campo8",
      {Value::double_(mark)});
  ASSERT_EQ(rs.rows.size(), 2u);
  // Campo8 orders the pair (200, then 201). The hour is the 14 of 14:30, 2500.5 keeps its
  // invariant decimal point, and 7 March 2026 reads "07/03/2026".
  const char* expected[2][5] = {{"Ventas Hora", "14", "2500.5", "07/03/2026", "200"},
                                {"Ventas Mesa", "5", "2500.5", "07/03/2026", "201"}};
  for (size_t r = 0; r < 2; ++r) {
    // Here Origen is expected to hold just the branch code, and Enviado is expected to be false
    // rather than NULL.
    EXPECT_EQ(rs.rows[r][0], Value::string(branch));
    EXPECT_EQ(rs.rows[r][1], Value::boolean(false));
    for (int c = 0; c < 5; ++c) EXPECT_EQ(rs.rows[r][2 + c], Value::string(expected[r][c])) << r << " " << c;
  }
}

}  // namespace
}  // namespace mantora::sync
