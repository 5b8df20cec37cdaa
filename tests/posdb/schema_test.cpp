// schema_test.cpp — checks of the reference database description that need no
// engine: well-formed tables, the tables and columns the console's statements
// touch, the difference the schema upgrade makes between the two shapes, and
// the columns of the saved queries.
#include "posdb/schema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace mantora::posdb {
namespace {

// Lowercases byte by byte, casting through unsigned char so that bytes above 127 are valid input
// to std::tolower. Every table, column and index name in these tests is compared through this, so
// "CONGEN" matches "congen".
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool same_name(const std::string& a, const std::string& b) { return lower(a) == lower(b); }

// Anything other than Old reads "current". It only labels failure messages and traces.
const char* shape_name(Shape s) { return s == Shape::Old ? "old" : "current"; }

// Linear scan that returns the first case-insensitive match, or nullptr. The pointer refers into
// the storage behind tables(shape), which ReferencesStayValid checks is the same object on every
// call.
const TableDef* find_table(Shape shape, const std::string& name) {
  for (const TableDef& t : tables(shape))
    if (same_name(t.name, name)) return &t;
  return nullptr;
}

// Same lookup within one table's columns. It returns nullptr when the column is absent, and the
// tests use that to prove a column is absent in one shape.
const ColumnDef* find_column(const TableDef& t, const std::string& name) {
  for (const ColumnDef& c : t.columns)
    if (same_name(c.name, name)) return &c;
  return nullptr;
}

// Keeps the schema's column order, which the order tests below depend on.
std::vector<std::string> column_names(const TableDef& t) {
  std::vector<std::string> out;
  for (const ColumnDef& c : t.columns) out.push_back(c.name);
  return out;
}

// Lowercases a whole list so two lists compare case-insensitively while order still counts.
std::vector<std::string> lowered(std::vector<std::string> v) {
  for (std::string& s : v) s = lower(s);
  return v;
}

// True when `part` appears in `whole` in the same order (not necessarily adjacent).
bool is_subsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  // `j` walks `part` and moves on only on a match. With part {a,c} and whole {a,b,c}, j reaches 2
  // and the result is true; with part {c,a} it stops at 1 and the result is false. An empty part
  // is always true.
  std::size_t j = 0;
  for (std::size_t i = 0; i < whole.size() && j < part.size(); ++i)
    if (same_name(whole[i], part[j])) ++j;
  return j == part.size();
}

// numbered("Campo", 1, 3) gives Campo1, Campo2, Campo3. If from > to, the list is empty.
std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(prefix + std::to_string(n));
  return out;
}

// Drops names case-insensitively and keeps the order of what is left. Removing Documento and
// Referido from the 31 ledger names leaves 29.
std::vector<std::string> without(std::vector<std::string> v, const std::set<std::string>& drop) {
  std::set<std::string> d;
  for (const std::string& s : drop) d.insert(lower(s));
  std::erase_if(v, [&d](const std::string& s) { return d.count(lower(s)) > 0; });
  return v;
}

// Column lists exactly as the statements write them.
const std::vector<std::string> kTercerosDedupColumns = {
    "IdTercero",      "IdDocumento", "Nombre",      "Representante", "TipoDocumento", "Persona",   "GranContribuyente",
    "Autorretenedor", "Regimen",     "Direccion",   "Ciudad",        "Telefono1",     "Telefono2", "Mail",
    "Sangre",         "Comentarios", "FNacimiento", "FIngreso",      "FRetiro",       "Proveedor", "Cliente",
    "Empleado",       "Socio",       "Otro",        "SyA",           "IdCliente",     "Actividad", "Retefuente",
    "sReteICA",       "nReteICA",    "Cupo"};

// 31 names. Current congen must hold them in this order, though not next to each other, and the
// old congen must hold them without Documento and Referido.
const std::vector<std::string> kLedgerUploadColumns = {
    "IdComanda",      "IdMesa",    "NombreProducto", "Cantidad",  "Valor",    "Fecha",   "Hora",
    "Mesero",         "Especie",   "Estado",         "IdFactura", "Concepto", "ok",      "idproducto",
    "detalle",        "detalle1",  "Detalle2",       "Imp",       "TDC",      "TDM",     "CodigoAB",
    "Impx",           "BImp",      "ImpVr",          "Tercero",   "Usuario",  "CodigoC", "CantidadRegistro",
    "MedidaRegistro", "Documento", "Referido"};

// 43 names. Current comandas must start with exactly these, in this order.
const std::vector<std::string> kOrderHistoryUploadColumns = {
    "IdComanda",   "IdMesa",  "NombreProducto", "CodigoAB",   "Cantidad",       "Valor",           "Fecha",
    "Hora",        "Mesero",  "Nick",           "Especie",    "Estado",         "IdFactura",       "Concepto",
    "ok",          "despCoc", "desp",           "idproducto", "Detalle",        "Detalle1",        "Detalle2",
    "Tdc",         "Tdm",     "Negocio",        "Tin",        "ImprCoc",        "ImprM",           "Impx",
    "BImp",        "ImpVr",   "Tercero",        "CodigoC",    "idComandServer", "EstadoServer",    "Documento",
    "Referido",    "Puesto",  "listaPrecio",    "caja",       "ClienteNombre",  "ClienteTelefono", "ClienteDireccion",
    "ClienteEmail"};

// 16 names. rvent must hold them in order, and its first 14 columns must be exactly the first 14
// of this list.
const std::vector<std::string> kSummaryUploadColumns = {
    "Id",    "Concepto", "NombreProducto", "Cantidad", "Valor",  "Hora",      "Fecha",     "Item",
    "Costo", "SubTotal", "Codigo",         "Tercero",  "CostoP", "CostoPePs", "Categoria", "Area"};

// 17 names. Each movement table is ID followed by exactly these.
const std::vector<std::string> kMovementColumns = {
    "Codigo",  "Nombre", "Concepto", "Item",        "Hora",       "Fecha",     "Cantidad", "Detalle", "Usuario",
    "Control", "Costo",  "Unidad",   "Antecedente", "Confirmado", "idtercero", "SyA",      "NumeroRR"};

// 14 names, written in capitals as the insert writes them. PW must have exactly these columns, in
// this order, in both shapes.
const std::vector<std::string> kUserInsertColumns = {"IDTERCERO", "IDEMPLEADO", "NOMBRE",    "PW",      "DOCUMENTO",
                                                     "NICK",      "ACCESO",     "LABOR",     "LUGAR",   "FECHA",
                                                     "BASE",      "ACTUALIZA",  "DIRECCION", "TELEFONO"};

// ---------------------------------------------------------------------------
// Well-formedness, in both shapes.

class EachShape : public ::testing::TestWithParam<Shape> {};

// insert().second is false on a repeat, so two tables whose names differ only in case fail here.
TEST_P(EachShape, TableNamesAreUnique) {
  std::set<std::string> seen;
  for (const TableDef& t : tables(GetParam())) EXPECT_TRUE(seen.insert(lower(t.name)).second) << t.name;
}

// Each table needs at least one column. Uniqueness is checked per table, so the same column name
// in two tables is allowed.
TEST_P(EachShape, ColumnNamesAreUniqueWithinEachTable) {
  for (const TableDef& t : tables(GetParam())) {
    SCOPED_TRACE(t.name);
    EXPECT_FALSE(t.columns.empty());
    std::set<std::string> seen;
    for (const ColumnDef& c : t.columns) EXPECT_TRUE(seen.insert(lower(c.name)).second) << c.name;
  }
}

// regex_match must match the whole string, so "VARCHAR" without a width, or a type in lowercase,
// fails. AUTOINCREMENT is allowed alongside COUNTER.
TEST_P(EachShape, ColumnTypesAreAccessDdl) {
  const std::regex allowed(
      R"((VARCHAR|TEXT)\((\d+)\)|MEMO|BYTE|SMALLINT|LONG|COUNTER|AUTOINCREMENT|SINGLE|DOUBLE|CURRENCY|DATETIME|YESNO|LONGBINARY)");
  for (const TableDef& t : tables(GetParam())) {
    for (const ColumnDef& c : t.columns) {
      std::smatch m;
      // ASSERT stops the whole test at the first type that does not match, because m[2] would be
      // meaningless then.
      ASSERT_TRUE(std::regex_match(c.type, m, allowed)) << t.name << "." << c.name << " " << c.type;
      // Group 2 is set only for VARCHAR or TEXT. "VARCHAR(250)" passes and "VARCHAR(300)" fails
      // the 1..255 range.
      if (m[2].matched) {
        int width = std::stoi(m[2].str());
        EXPECT_TRUE(width >= 1 && width <= 255) << t.name << "." << c.name << " " << c.type;
      }
    }
  }
}

TEST_P(EachShape, KeysAreConsistent) {
  for (const TableDef& t : tables(GetParam())) {
    SCOPED_TRACE(t.name);
    int counters = 0;
    // Each comparison adds a bool (0 or 1), so this counts the COUNTER columns in the table.
    for (const ColumnDef& c : t.columns) counters += c.type == "COUNTER";
    EXPECT_LE(counters, 1);
    // A table with an auto-number declares no primary key. Key columns must exist and must not be
    // the COUNTER column.
    if (counters == 1) {
      EXPECT_TRUE(t.primary_key.empty());
    }
    for (const std::string& k : t.primary_key) {
      const ColumnDef* c = find_column(t, k);
      ASSERT_NE(c, nullptr) << k;
      EXPECT_NE(c->type, "COUNTER") << k;
    }
  }
}

TEST_P(EachShape, IndexesNameExistingColumnsAndAreUniquelyNamed) {
  // The set is declared outside the table loop, so index names must be unique across the whole
  // shape, not just within one table.
  std::set<std::string> names;
  for (const TableDef& t : tables(GetParam())) {
    SCOPED_TRACE(t.name);
    for (const IndexDef& ix : t.indexes) {
      EXPECT_TRUE(names.insert(lower(ix.name)).second) << ix.name;
      ASSERT_FALSE(ix.columns.empty()) << ix.name;
      // Each column an index names must exist in that same table, matched case-insensitively.
      for (const std::string& c : ix.columns) EXPECT_NE(find_column(t, c), nullptr) << ix.name << ": " << c;
    }
  }
}

TEST_P(EachShape, IndexNamesFollowTableAndColumns) {
  for (const TableDef& t : tables(GetParam())) {
    for (const IndexDef& ix : t.indexes) {
      // Expected name is "idx_", the lowercased table, then "_" and each lowercased column. The
      // replacements apply to the whole string. For example, "fecha Reserva" on Reservas gives
      // idx_reservas_fecha_reserva, and table Acceso-Funcion with column ACCESO gives
      // idx_acceso_funcion_acceso.
      std::string expected = "idx_" + lower(t.name);
      for (const std::string& c : ix.columns) expected += "_" + lower(c);
      std::replace(expected.begin(), expected.end(), ' ', '_');
      std::replace(expected.begin(), expected.end(), '-', '_');
      // The comparison is exact and case-sensitive, so the stored index name must already be in
      // lowercase.
      EXPECT_EQ(ix.name, expected);
    }
  }
}

// Tables the console reads or writes that exist before and after the upgrade.
const std::vector<std::string> kTablesInBothShapes = {
    // The import copies these (Promociones aside, which the upgrade creates).
    "CONGEN", "RVENT", "MOVINV", "XX0100", "INSUMOS", "PREPARACIONES", "PRODUCTOS", "RZS", "TERCEROS", "PW", "CXPG",
    "Comandas", "ComanCyG", "zonas", "mesas", "Accesos", "Funciones", "Acceso-Funcion", "PreferenciasX", "Reservas",
    "SucYAgen", "konta", "Correcciones", "MOViNVhOY", "Program", "Comunicaciones", "MovInv2",
    // Named by other operations.
    "rvMes", "INVENTAR", "INGREDIENTES", "ENTREFECTIVO", "PuAB", "Acompanamientos"};

// Six tables that exist only after the upgrade. ComandaHistorica and OrdenCompra are among them,
// and the replay test skips those two because the upgrade makes them another way.
const std::vector<std::string> kTablesTheUpgradeCreates = {"cotizaciones",      "calificacion",     "Promociones",
                                                           "AuxAbonosReservas", "ComandaHistorica", "OrdenCompra"};

// Work tables made and dropped inside one operation, and the optional
// hardware-store table.
const std::vector<std::string> kTablesInNeitherShape = {"AUX", "nTerceros", "nRvent", "nMovInv", "rMovInv", "marfil"};

TEST_P(EachShape, HoldsTheTablesTheConsoleTouches) {
  // Lookups ignore case, so a mixed spelling such as "MOViNVhOY" matches the schema's own
  // spelling.
  for (const std::string& name : kTablesInBothShapes) EXPECT_NE(find_table(GetParam(), name), nullptr) << name;
  for (const std::string& name : kTablesInNeitherShape) EXPECT_EQ(find_table(GetParam(), name), nullptr) << name;
}

// Both calls must return the same object, which is what lets the pointers from find_table outlive
// the call that produced them.
TEST_P(EachShape, ReferencesStayValid) { EXPECT_EQ(&tables(GetParam()), &tables(GetParam())); }

// Runs every EachShape test once per shape. The name generator gives the suffixes Old and Current.
INSTANTIATE_TEST_SUITE_P(Shapes, EachShape, ::testing::Values(Shape::Old, Shape::Current),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return std::string(info.param == Shape::Old ? "Old" : "Current");
                         });

// The upgrade-created tables must be absent in Old and present in Current.
TEST(Shapes, UpgradeCreatedTablesExistOnlyInCurrent) {
  for (const std::string& name : kTablesTheUpgradeCreates) {
    EXPECT_EQ(find_table(Shape::Old, name), nullptr) << name;
    EXPECT_NE(find_table(Shape::Current, name), nullptr) << name;
  }
}

TEST(Shapes, CurrentHasEveryOldTable) {
  // Only table names are compared here. Column differences are left to the replay test.
  for (const TableDef& t : tables(Shape::Old)) EXPECT_NE(find_table(Shape::Current, t.name), nullptr) << t.name;
}

// ---------------------------------------------------------------------------
// Columns the statements read, per shape.

struct ReadColumns {
  // Matched case-insensitively, like every name here.
  std::string table;
  std::vector<std::string> old_columns;      // needed before the upgrade
  std::vector<std::string> current_columns;  // needed after it (besides old_columns)
};

std::vector<ReadColumns> read_columns() {
  // The queue's seven fixed columns plus Campo1..Campo14, which both shapes hold (old has 40 Campo
  // columns).
  std::vector<std::string> campos = {"ID", "Servicio", "Tabla", "Origen", "Destino", "Funcion", "Enviado"};
  for (const std::string& c : numbered("Campo", 1, 14)) campos.push_back(c);
  // ID followed by the 17 shared movement columns, the same list
  // MovementTablesShareTheMovementColumns expects.
  std::vector<std::string> movinv = {"ID"};
  movinv.insert(movinv.end(), kMovementColumns.begin(), kMovementColumns.end());
  // Lists that derive from the upload constants stay in step with them. Old congen is the ledger
  // list without Documento and Referido, and old terceros is the duplicate-removal list without
  // Cupo.
  return {
      {"congen", without(kLedgerUploadColumns, {"Documento", "Referido"}), {"Documento", "Referido", "listaprecio"}},
      {"rvent",
       {"ID", "Concepto", "NombreProducto", "Cantidad", "Valor", "Hora", "Fecha", "Item", "Costo", "SubTotal", "Codigo",
        "Tercero", "CostoP", "CostoPePs", "CodigoC"},
       {"Categoria", "Area", "caja"}},
      {"rvMes", {"NombreProducto", "CodigoC"}, {}},
      {"comandas",
       {"IdComanda", "NombreProducto", "Fecha", "Valor", "IdFactura", "IdProducto", "Hora", "Concepto", "Negocio",
        "Cantidad", "CodigoAB", "BImp", "ImpVr", "Especie", "Tercero"},
       {"Documento", "ClienteNombre", "ClienteTelefono", "ClienteEmail", "ClienteDireccion", "numeracion"}},
      {"comancyg",
       {"IdComanda", "IdFactura", "Fecha", "NombreProducto", "Especie", "Valor", "Concepto", "CodigoC", "imp", "ImpVr"},
       {}},
      {"cxpg",
       {"IdComanda", "IdEmpleado", "idproducto", "Tercero", "Concepto", "Valor", "Fecha", "NombreProducto"},
       {}},
      {"konta",
       {"NumeroComp", "TipoComp", "Fecha", "Codigo", "Nombre", "Tercero", "Debito", "Credito", "Concepto", "Or"},
       {"Cantidad", "CodigoAB"}},
      {"Correcciones", {"Fecha", "Concepto", "Cantidad"}, {"Detalle"}},
      {"insumos",
       {"Codigo", "Nombre", "Tipo", "Cantidad", "Categoria", "Medida", "Inventario", "Stock", "StockMx", "EsProducto",
        "Padre", "UInvC", "UInvF", "CostoEstimado", "Costo", "CANTKAL"},
       {}},
      {"rzs", {"Producto", "IdProducto", "Tipo", "Insumo", "IdInsumo", "Cantidad", "Medida", "NombreGrupo"}, {}},
      {"productos", {"CodigoAB", "NombreProducto", "Categoria", "Negocio", "precio1"}, {"NoPropina", "Descripcion"}},
      {"inventar",
       {"IDRG", "CODIGO", "CONTROL", "NOMBRE", "Medida", "CantidadMedida", "PORCION", "TIPO", "FECHA", "CANTIDAD"},
       {}},
      {"ingredientes", {"IDRG"}, {}},
      {"movinv", movinv, {}},
      {"XX0100", {"NOMBRE", "DESCRIPCION", "VR", "Vr2"}, {}},
      {"Funciones", {"ID", "Entidad", "Funcion"}, {"Activa"}},
      {"Acceso-Funcion", {"ACCESO", "IDFUNCION"}, {}},
      {"PW", kUserInsertColumns, {}},
      {"terceros", without(kTercerosDedupColumns, {"Cupo"}), {"Cupo", "Departamento"}},
      {"SucYAgen", {"idCliente", "idSyA", "Nombre", "Direccion", "Telefono"}, {}},
      {"reservas", {"IdCodigo", "fecha Reserva", "Nombre", "idTercero"}, {"Duracion", "Documento", "TipoDocumento"}},
      {"program", {"Fecha"}, {}},
      {"comunicaciones", campos, {}},
      {"PuAB", {"Codigo", "Nombre"}, {"Img"}},
      {"Acompanamientos", {"NombreProducto", "Acompanamiento"}, {}},
      {"ComandaHistorica", {}, kOrderHistoryUploadColumns},
      {"OrdenCompra",
       {},
       {"id", "Codigo", "Nombre", "Referencia", "Saldo", "stockMin", "stockMax", "Compra", "Valor", "Unidad", "Fecha",
        "Hora", "Responsable", "Documento", "inventario"}},
  };
}

TEST(Columns, EachShapeHoldsWhatTheStatementsRead) {
  for (const ReadColumns& r : read_columns()) {
    SCOPED_TRACE(r.table);
    const TableDef* cur = find_table(Shape::Current, r.table);
    ASSERT_NE(cur, nullptr);
    // Current must hold both lists, since a column read before the upgrade is still read after it.
    for (const std::string& c : r.old_columns) EXPECT_NE(find_column(*cur, c), nullptr) << "current: " << c;
    for (const std::string& c : r.current_columns) EXPECT_NE(find_column(*cur, c), nullptr) << "current: " << c;
    const TableDef* old = find_table(Shape::Old, r.table);
    // An empty old list means the table is new with the upgrade, so the old shape is not
    // consulted. ComandaHistorica and OrdenCompra take this path.
    if (r.old_columns.empty()) continue;
    ASSERT_NE(old, nullptr);
    for (const std::string& c : r.old_columns) EXPECT_NE(find_column(*old, c), nullptr) << "old: " << c;
  }
}

TEST(Columns, TercerosFollowsTheDuplicateRemovalList) {
  const TableDef* cur = find_table(Shape::Current, "terceros");
  ASSERT_NE(cur, nullptr);
  std::vector<std::string> names = column_names(*cur);
  // Current terceros must have 32 columns: the 31 from the list plus one more. The ASSERT also
  // keeps the 31-wide slice below in range.
  ASSERT_EQ(names.size(), kTercerosDedupColumns.size() + 1);
  // The first 31 columns must match the list position by position, and Departamento must be the
  // last column.
  EXPECT_EQ(lowered(std::vector<std::string>(names.begin(), names.begin() + 31)), lowered(kTercerosDedupColumns));
  EXPECT_TRUE(same_name(names.back(), "Departamento"));

  const TableDef* old = find_table(Shape::Old, "terceros");
  ASSERT_NE(old, nullptr);
  // Old terceros must be exactly the 30 columns left after removing Cupo.
  EXPECT_EQ(lowered(column_names(*old)), lowered(without(kTercerosDedupColumns, {"Cupo"})));
}

TEST(Columns, CongenHoldsTheLedgerUploadInOrder) {
  const TableDef* cur = find_table(Shape::Current, "congen");
  ASSERT_NE(cur, nullptr);
  // Only the order is checked, so the schema may put other columns between these.
  EXPECT_TRUE(is_subsequence(kLedgerUploadColumns, column_names(*cur)));
  const TableDef* old = find_table(Shape::Old, "congen");
  ASSERT_NE(old, nullptr);
  EXPECT_TRUE(is_subsequence(without(kLedgerUploadColumns, {"Documento", "Referido"}), column_names(*old)));
}

TEST(Columns, ComandasFollowsTheOrderHistoryUpload) {
  const TableDef* cur = find_table(Shape::Current, "comandas");
  ASSERT_NE(cur, nullptr);
  std::vector<std::string> names = column_names(*cur);
  // Guards the prefix slice below. Current comandas may have extra columns after the 43.
  ASSERT_GE(names.size(), kOrderHistoryUploadColumns.size());
  EXPECT_EQ(lowered(std::vector<std::string>(names.begin(), names.begin() + kOrderHistoryUploadColumns.size())),
            lowered(kOrderHistoryUploadColumns));
}

TEST(Columns, ComandaHistoricaHasTheColumnsOfComandas) {
  const TableDef* comandas = find_table(Shape::Current, "comandas");
  const TableDef* historica = find_table(Shape::Current, "ComandaHistorica");
  ASSERT_NE(comandas, nullptr);
  ASSERT_NE(historica, nullptr);
  // Names and order must match. Types are not compared here.
  EXPECT_EQ(lowered(column_names(*historica)), lowered(column_names(*comandas)));
}

TEST(Columns, RventFollowsTheSummaryUpload) {
  const TableDef* cur = find_table(Shape::Current, "rvent");
  ASSERT_NE(cur, nullptr);
  // All 16 names must appear in order. Only the first 14 must also sit at the very front, so
  // Categoria and Area may come anywhere after them.
  EXPECT_TRUE(is_subsequence(kSummaryUploadColumns, column_names(*cur)));
  // The sales-by-hour upload copies the first fourteen, in this order, into Campo1..Campo14.
  std::vector<std::string> first14(kSummaryUploadColumns.begin(), kSummaryUploadColumns.begin() + 14);
  std::vector<std::string> names = column_names(*cur);
  // Each column's place must line up with the Campo number the upload fills.
  EXPECT_EQ(lowered(std::vector<std::string>(names.begin(), names.begin() + 14)), lowered(first14));
}

TEST(Columns, MovementTablesShareTheMovementColumns) {
  std::vector<std::string> expected = {"ID"};
  expected.insert(expected.end(), kMovementColumns.begin(), kMovementColumns.end());
  for (Shape shape : {Shape::Old, Shape::Current}) {
    // Each of the three tables, in both shapes, must be exactly ID plus the 17 movement columns,
    // 18 in all.
    for (const char* name : {"movinv", "MovInv2", "MovInvHoy"}) {
      SCOPED_TRACE(std::string(shape_name(shape)) + " " + name);
      const TableDef* t = find_table(shape, name);
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(lowered(column_names(*t)), lowered(expected));
    }
  }
}

TEST(Columns, UsersFollowTheSupportUserInsert) {
  for (Shape shape : {Shape::Old, Shape::Current}) {
    const TableDef* t = find_table(shape, "PW");
    ASSERT_NE(t, nullptr);
    // The columns must match exactly, in the insert's order, in both shapes.
    EXPECT_EQ(lowered(column_names(*t)), lowered(kUserInsertColumns));
  }
}

TEST(Columns, ComunicacionesCampoColumns) {
  struct Case {
    Shape shape;
    int campos;
    std::string type;
  };
  // Old: 40 Campo columns of VARCHAR(100). Current: 100 Campo columns of VARCHAR(250).
  for (const Case& c : {Case{Shape::Old, 40, "VARCHAR(100)"}, Case{Shape::Current, 100, "VARCHAR(250)"}}) {
    SCOPED_TRACE(shape_name(c.shape));
    const TableDef* t = find_table(c.shape, "comunicaciones");
    ASSERT_NE(t, nullptr);
    int found = 0;
    for (const ColumnDef& col : t->columns) {
      // rfind(..., 0) == 0 is a prefix test, so only columns whose names start with "campo" are
      // counted.
      if (lower(col.name).rfind("campo", 0) != 0) continue;
      ++found;
      // The n-th Campo column in schema order must be named Campo<n>. A gap, such as Campo3
      // following Campo1, or columns out of order, fails.
      EXPECT_TRUE(same_name(col.name, "Campo" + std::to_string(found))) << col.name;
      EXPECT_EQ(col.type, c.type) << col.name;
    }
    EXPECT_EQ(found, c.campos);
  }
}

// Whole-table uploads put column i of the source into Campo<i>: every source
// must fit the queue of its shape.
TEST(Columns, UploadSourcesFitTheQueue) {
  const std::vector<std::string> whole_tables = {"insumos", "productos", "rzs",         "comandas", "comancyg",
                                                 "cxpg",    "terceros",  "program",     "reservas", "PW",
                                                 "movinv",  "konta",     "Correcciones"};
  for (Shape shape : {Shape::Old, Shape::Current}) {
    const TableDef* queue = find_table(shape, "comunicaciones");
    ASSERT_NE(queue, nullptr);
    std::size_t capacity = 0;
    // Capacity is the number of Campo columns in that shape's queue.
    for (const ColumnDef& c : queue->columns) capacity += lower(c.name).rfind("campo", 0) == 0;
    for (const std::string& name : whole_tables) {
      const TableDef* t = find_table(shape, name);
      ASSERT_NE(t, nullptr) << name;
      // Each whole-table source must have no more columns than its own shape's queue can take, so
      // a wider old table cannot rely on the current shape's 100 Campo columns.
      EXPECT_LE(t->columns.size(), capacity) << shape_name(shape) << " " << name;
    }
  }
  // The fixed upload lists (31 and 43 names) are checked against 100, the capacity of the current
  // shape.
  EXPECT_LE(kLedgerUploadColumns.size(), 100u);
  EXPECT_LE(kOrderHistoryUploadColumns.size(), 100u);
}

// Types the statements rely on.
TEST(Columns, TypesTheStatementsRelyOn) {
  struct Case {
    std::string table, column, old_type, current_type;  // empty: absent in that shape
  };
  // An empty type means the column must be absent in that shape. For example, insumos.idSyA exists
  // only in old, and rvent.Categoria only in current.
  const std::vector<Case> cases = {
      {"congen", "IdFactura", "VARCHAR(50)", "VARCHAR(50)"},
      {"congen", "BImp", "VARCHAR(50)", "VARCHAR(50)"},
      {"congen", "Tercero", "VARCHAR(50)", "VARCHAR(50)"},
      {"congen", "Valor", "DOUBLE", "SINGLE"},
      {"comandas", "IdFactura", "LONG", "LONG"},
      {"comandas", "Cantidad", "DOUBLE", "SINGLE"},
      {"comandas", "BImp", "VARCHAR(50)", "SINGLE"},
      {"insumos", "Codigo", "VARCHAR(50)", "VARCHAR(50)"},
      {"rzs", "IdInsumo", "VARCHAR(50)", "VARCHAR(50)"},
      {"rzs", "IdProducto", "VARCHAR(50)", "VARCHAR(50)"},
      {"productos", "CodigoAB", "VARCHAR(50)", "VARCHAR(50)"},
      {"rvent", "Codigo", "VARCHAR(50)", "VARCHAR(50)"},
      {"rvent", "Valor", "DOUBLE", "SINGLE"},
      {"rvent", "Categoria", "", "VARCHAR(50)"},
      {"rvent", "Area", "", "VARCHAR(50)"},
      {"rvent", "caja", "", "SINGLE"},
      {"movinv", "Codigo", "VARCHAR(50)", "VARCHAR(50)"},
      {"movinv", "ID", "COUNTER", "COUNTER"},
      {"terceros", "IdTercero", "LONG", "LONG"},
      {"PW", "IDTERCERO", "LONG", "LONG"},
      {"reservas", "fecha Reserva", "DATETIME", "DATETIME"},
      {"reservas", "IdCodigo", "COUNTER", "COUNTER"},
      {"reservas", "Duracion", "", "SINGLE"},
      {"konta", "Codigo", "VARCHAR(10)", "VARCHAR(20)"},
      {"konta", "Or", "VARCHAR(50)", "VARCHAR(50)"},
      {"konta", "Cantidad", "", "SINGLE"},
      {"XX0100", "DESCRIPCION", "VARCHAR(50)", "VARCHAR(50)"},
      {"XX0100", "VR", "VARCHAR(255)", "VARCHAR(255)"},
      {"XX0100", "Vr2", "LONG", "LONG"},
      {"Funciones", "ID", "COUNTER", "COUNTER"},
      {"Funciones", "Activa", "", "YESNO"},
      {"comunicaciones", "Enviado", "YESNO", "YESNO"},
      {"Acompanamientos", "NombreProducto", "VARCHAR(100)", "VARCHAR(250)"},
      {"Acompanamientos", "Acompanamiento", "VARCHAR(100)", "VARCHAR(250)"},
      {"comancyg", "imp", "VARCHAR(50)", "SINGLE"},
      {"comancyg", "ImpVr", "DOUBLE", "DOUBLE"},
      {"Correcciones", "Cantidad", "DOUBLE", "SINGLE"},
      {"insumos", "idSyA", "VARCHAR(15)", ""},
      {"inventar", "IDRG", "COUNTER", "COUNTER"},
      {"inventar", "FECHA", "DATETIME", "DATETIME"},
      {"ingredientes", "IDRG", "COUNTER", "COUNTER"},
      {"PuAB", "Codigo", "VARCHAR(5)", "VARCHAR(5)"},
      {"PuAB", "Nombre", "VARCHAR(250)", "VARCHAR(250)"},
  };
  for (const Case& c : cases) {
    for (Shape shape : {Shape::Old, Shape::Current}) {
      // Picks this shape's expected type. Types are compared as exact strings, so "VARCHAR(50)"
      // and "varchar(50)" differ.
      const std::string& want = shape == Shape::Old ? c.old_type : c.current_type;
      SCOPED_TRACE(std::string(shape_name(shape)) + " " + c.table + "." + c.column);
      const TableDef* t = find_table(shape, c.table);
      ASSERT_NE(t, nullptr);
      const ColumnDef* col = find_column(*t, c.column);
      if (want.empty()) {
        EXPECT_EQ(col, nullptr);
      } else {
        ASSERT_NE(col, nullptr);
        EXPECT_EQ(col->type, want);
      }
    }
  }
}

TEST(Columns, KeysOfTheThirdPartiesUsersAndProducts) {
  for (Shape shape : {Shape::Old, Shape::Current}) {
    // Each key must be exactly one column, compared case-insensitively.
    EXPECT_EQ(lowered(find_table(shape, "terceros")->primary_key), lowered({"IdTercero"}));
    EXPECT_EQ(lowered(find_table(shape, "PW")->primary_key), lowered({"IDTERCERO"}));
    EXPECT_EQ(lowered(find_table(shape, "productos")->primary_key), lowered({"CodigoAB"}));
  }
}

TEST(Columns, DateAndCodeColumnsAreIndexed) {
  struct Case {
    std::string table, column;
  };
  const std::vector<Case> cases = {
      {"congen", "Fecha"},           {"congen", "IdFactura"}, {"congen", "CodigoAB"},    {"congen", "NombreProducto"},
      {"congen", "Concepto"},        {"rvent", "Fecha"},      {"rvent", "Codigo"},       {"rvent", "NombreProducto"},
      {"rvent", "Concepto"},         {"movinv", "Fecha"},     {"movinv", "Codigo"},      {"insumos", "Codigo"},
      {"rzs", "IdProducto"},         {"rzs", "IdInsumo"},     {"konta", "Fecha"},        {"comandas", "NombreProducto"},
      {"comandas", "IdFactura"},     {"XX0100", "NOMBRE"},    {"Correcciones", "Fecha"}, {"MovInv2", "Fecha"},
      {"reservas", "fecha Reserva"}, {"program", "Fecha"},    {"cxpg", "Fecha"},         {"comancyg", "IdFactura"},
  };
  for (Shape shape : {Shape::Old, Shape::Current}) {
    for (const Case& c : cases) {
      const TableDef* t = find_table(shape, c.table);
      ASSERT_NE(t, nullptr) << c.table;
      // A column counts as indexed only if it leads some index. A composite index that starts with
      // it counts, and one that has it second does not.
      bool indexed = std::any_of(t->indexes.begin(), t->indexes.end(), [&c](const IndexDef& ix) {
        return !ix.columns.empty() && same_name(ix.columns.front(), c.column);
      });
      EXPECT_TRUE(indexed) << shape_name(shape) << " " << c.table << "." << c.column;
    }
  }
}

// ---------------------------------------------------------------------------
// The upgrade, replayed on the old shape.

enum class Op { Add, Alter, Drop };

struct Step {
  // What the step does to the column.
  Op op;
  // Table and column names are matched case-insensitively. The type is empty for Drop.
  std::string table, column, type;
};

// Column changes of the upgrade in the order they run: the module switch,
// the summary area and category, then the numbered script.
std::vector<Step> upgrade_steps() {
  // Order matters. Add requires the column to be absent at that point, and Alter and Drop require
  // it to exist. comandas.ClienteDireccion, for example, is added first and retyped further down.
  std::vector<Step> s = {
      {Op::Add, "Funciones", "Activa", "YESNO"},
      {Op::Add, "rvent", "Categoria", "VARCHAR(50)"},
      {Op::Add, "rvent", "Area", "VARCHAR(50)"},
      {Op::Add, "Terceros", "Cupo", "SINGLE"},
      {Op::Add, "Terceros", "Departamento", "VARCHAR(250)"},
      {Op::Alter, "comandas", "Cantidad", "SINGLE"},
      {Op::Add, "comandas", "Puesto", "SINGLE"},
      {Op::Add, "comandas", "listaPrecio", "SINGLE"},
      {Op::Add, "comandas", "caja", "SINGLE"},
      {Op::Add, "comandas", "numeracion", "SINGLE"},
      {Op::Add, "ConGen", "numeracion", "SINGLE"},
      {Op::Add, "comandas", "ClienteNombre", "VARCHAR(250)"},
      {Op::Add, "comandas", "ClienteTelefono", "VARCHAR(50)"},
      {Op::Add, "comandas", "ClienteDireccion", "VARCHAR(250)"},
      {Op::Add, "comandas", "ClienteEmail", "VARCHAR(100)"},
      {Op::Add, "comandas", "DocumentoVendedor", "VARCHAR(100)"},
      {Op::Add, "comandas", "Propina", "SINGLE"},
      {Op::Alter, "comandas", "ClienteDireccion", "VARCHAR(250)"},
      {Op::Alter, "Acompanamientos", "NombreProducto", "VARCHAR(250)"},
      {Op::Alter, "Acompanamientos", "Acompanamiento", "VARCHAR(250)"},
      {Op::Alter, "comandas", "BImp", "SINGLE"},
      {Op::Add, "PUAB", "Img", "LONG"},
      {Op::Add, "PRODUCTOS", "NoPropina", "YESNO"},
      {Op::Add, "PRODUCTOS", "Descripcion", "VARCHAR(250)"},
      {Op::Drop, "insumos", "idSyA", ""},
      {Op::Alter, "Konta", "Codigo", "VARCHAR(20)"},
      {Op::Add, "konta", "Cantidad", "SINGLE"},
      {Op::Add, "konta", "CodigoAB", "VARCHAR(20)"},
      {Op::Alter, "comanCyG", "imp", "SINGLE"},
      {Op::Add, "comanCyG", "Descuento", "SINGLE"},
      {Op::Add, "comanCyG", "ValorTotal", "SINGLE"},
      {Op::Add, "comanCyG", "Documento", "VARCHAR(50)"},
      {Op::Add, "comandas", "Documento", "VARCHAR(50)"},
      {Op::Add, "congen", "Documento", "VARCHAR(50)"},
      {Op::Alter, "congen", "Valor", "SINGLE"},
      {Op::Add, "comanCyG", "Referido", "VARCHAR(50)"},
      {Op::Add, "comandas", "Referido", "VARCHAR(50)"},
      {Op::Add, "congen", "Referido", "VARCHAR(50)"},
      {Op::Drop, "ConGen", "rangoNumeracionFE", ""},
      {Op::Drop, "ConGen", "consecutivoDocumentoFE", ""},
      {Op::Drop, "ConGen", "consecutivoNotaCreditoFE", ""},
      {Op::Add, "ConGen", "listaPrecio", "SINGLE"},
      {Op::Add, "ConGen", "caja", "SINGLE"},
      {Op::Add, "Correcciones", "Detalle", "VARCHAR(255)"},
      {Op::Alter, "Correcciones", "Cantidad", "SINGLE"},
      {Op::Add, "Reservas", "Responsable", "VARCHAR(250)"},
      {Op::Add, "Reservas", "email", "VARCHAR(250)"},
      {Op::Add, "Reservas", "idReservaWeb", "VARCHAR(20)"},
      {Op::Add, "Reservas", "idPago", "VARCHAR(20)"},
      {Op::Add, "Rvent", "caja", "SINGLE"},
      {Op::Alter, "RVENT", "Valor", "SINGLE"},
  };
  // Campo1..Campo40 already exist in old as VARCHAR(100), so they are retyped. Campo41..Campo100
  // are added, giving the 100 that current holds.
  for (const std::string& c : numbered("Campo", 1, 40)) s.push_back({Op::Alter, "comunicaciones", c, "VARCHAR(250)"});
  for (const std::string& c : numbered("Campo", 41, 100)) s.push_back({Op::Add, "comunicaciones", c, "VARCHAR(250)"});
  s.push_back({Op::Add, "Reservas", "Duracion", "SINGLE"});
  s.push_back({Op::Add, "Reservas", "Documento", "VARCHAR(50)"});
  s.push_back({Op::Add, "Reservas", "TipoDocumento", "VARCHAR(10)"});
  return s;
}

// Tables the script creates with CREATE TABLE, columns as it writes them
// (AUTOINCREMENT is COUNTER, FLOAT is DOUBLE, INTEGER is LONG).
std::map<std::string, std::vector<ColumnDef>> created_tables() {
  // 8 fixed columns, then Item1..Item10 as LONG, opinion1..opinion4, and idFactura: 23 columns in
  // all.
  std::vector<ColumnDef> calificacion = {{"Id", "COUNTER"},
                                         {"Email", "VARCHAR(100)"},
                                         {"ws", "VARCHAR(45)"},
                                         {"Nombre", "VARCHAR(200)"},
                                         {"Comentarios", "VARCHAR(250)"},
                                         {"Fecha", "DATETIME"},
                                         {"Registra", "VARCHAR(200)"},
                                         {"idSyA", "VARCHAR(15)"}};
  for (const std::string& c : numbered("Item", 1, 10)) calificacion.push_back({c, "LONG"});
  for (const std::string& c : numbered("opinion", 1, 4)) calificacion.push_back({c, "VARCHAR(250)"});
  calificacion.push_back({"idFactura", "LONG"});
  // Only columns are given for these tables. The replay adds them with no key and no index.
  return {
      {"cotizaciones",
       {{"IdComanda", "COUNTER"},
        {"NombreProducto", "VARCHAR(200)"},
        {"CodigoAB", "VARCHAR(50)"},
        {"Cantidad", "DOUBLE"},
        {"Valor", "DOUBLE"},
        {"Fecha", "DATETIME"},
        {"Hora", "VARCHAR(50)"},
        {"Mesero", "VARCHAR(50)"},
        {"IdFactura", "LONG"},
        {"Descuento", "DOUBLE"},
        {"Negocio", "VARCHAR(50)"},
        {"Impx", "VARCHAR(50)"},
        {"BImp", "DOUBLE"},
        {"ImpVr", "DOUBLE"},
        {"Documento", "VARCHAR(50)"},
        {"Referido", "VARCHAR(50)"},
        {"CodigoInterno", "VARCHAR(20)"}}},
      {"calificacion", calificacion},
      {"Promociones",
       {{"Id", "COUNTER"},
        {"promocion", "VARCHAR(200)"},
        {"condicion", "VARCHAR(200)"},
        {"horaInicial", "DATETIME"},
        {"horaFinal", "DATETIME"},
        {"valor", "DOUBLE"}}},
      {"AuxAbonosReservas",
       {{"Fecha", "VARCHAR(20)"},
        {"Nombre", "VARCHAR(200)"},
        {"Mesa", "VARCHAR(200)"},
        {"Estado", "VARCHAR(200)"},
        {"idfactura", "LONG"},
        {"Valor", "SINGLE"},
        {"Especie", "VARCHAR(50)"}}},
  };
}

TEST(Upgrade, EveryColumnStepAppliesToTheOldShape) {
  std::map<std::string, TableDef> db;
  // Copies the old tables, keyed by lowercased name, so the steps can find "ConGen", "CONGEN" and
  // "congen" as one table.
  for (const TableDef& t : tables(Shape::Old)) db[lower(t.name)] = t;
  for (const Step& step : upgrade_steps()) {
    SCOPED_TRACE(step.table + "." + step.column);
    auto it = db.find(lower(step.table));
    // A step on a table the old shape lacks stops the test.
    ASSERT_NE(it, db.end());
    std::vector<ColumnDef>& cols = it->second.columns;
    auto pos =
        std::find_if(cols.begin(), cols.end(), [&](const ColumnDef& c) { return same_name(c.name, step.column); });
    switch (step.op) {
      case Op::Add:
        // EXPECT, not ASSERT, so a duplicate add is reported and the column is still appended. The
        // new column goes at the end, which is harmless because the final check ignores order.
        EXPECT_EQ(pos, cols.end()) << "added column already there";
        cols.push_back({step.column, step.type});
        break;
      case Op::Alter:
        // Alter and Drop stop the test when the column is missing, because `pos` would be end().
        ASSERT_NE(pos, cols.end()) << "retyped column missing";
        pos->type = step.type;
        break;
      case Op::Drop:
        ASSERT_NE(pos, cols.end()) << "dropped column missing";
        cols.erase(pos);
        break;
    }
  }
  for (const auto& [name, columns] : created_tables()) {
    // A created table must not already exist in the old shape.
    ASSERT_EQ(db.count(lower(name)), 0u) << name;
    // Only the name and columns are filled; the other two members stay empty.
    db[lower(name)] = TableDef{name, columns, {}, {}};
  }

  // The replayed database has every current table (the two made by SELECT ...
  // INTO are checked apart), with the same columns and types.
  for (const TableDef& cur : tables(Shape::Current)) {
    // These two are skipped; OrdenCompraTakesTheTypesOfMovinv and
    // ComandaHistoricaHasTheColumnsOfComandas check them instead.
    if (same_name(cur.name, "ComandaHistorica") || same_name(cur.name, "OrdenCompra")) continue;
    SCOPED_TRACE(cur.name);
    auto it = db.find(lower(cur.name));
    ASSERT_NE(it, db.end());
    // Maps from lowercased column name to type compare the set of columns and their types, while
    // ignoring column order, keys and indexes.
    std::map<std::string, std::string> replayed, current;
    for (const ColumnDef& c : it->second.columns) replayed[lower(c.name)] = c.type;
    for (const ColumnDef& c : cur.columns) current[lower(c.name)] = c.type;
    EXPECT_EQ(replayed, current);
    // Each matched table is removed, so whatever is left at the end came from the replay but is
    // missing from the current shape.
    db.erase(it);
  }
  // Reports each table left over after all the current tables were matched.
  for (const auto& [name, table] : db) ADD_FAILURE() << "replay left a table the current shape lacks: " << name;
}

TEST(Upgrade, OrdenCompraTakesTheTypesOfMovinv) {
  const TableDef* movinv = find_table(Shape::Old, "movinv");
  const TableDef* orden = find_table(Shape::Current, "OrdenCompra");
  ASSERT_NE(movinv, nullptr);
  ASSERT_NE(orden, nullptr);
  // Each OrdenCompra column paired with the movinv column it takes its type from.
  const std::vector<std::pair<std::string, std::string>> from = {
      {"id", "ID"},           {"Codigo", "Codigo"},     {"Nombre", "Nombre"},
      {"Saldo", "Cantidad"},  {"stockMin", "Cantidad"}, {"stockMax", "Cantidad"},
      {"Compra", "Cantidad"}, {"Valor", "Cantidad"},    {"Unidad", "Unidad"},
      {"Fecha", "Fecha"},     {"Hora", "Hora"},         {"Responsable", "Detalle"},
      {"Documento", "Item"},  {"inventario", "Detalle"}};
  for (const auto& [column, source] : from) {
    const ColumnDef* c = find_column(*orden, column);
    const ColumnDef* s = find_column(*movinv, source);
    ASSERT_NE(c, nullptr) << column;
    ASSERT_NE(s, nullptr) << source;
    // A make-table query keeps an auto-number, without its key.
    EXPECT_EQ(c->type, s->type == "COUNTER" ? "AUTOINCREMENT" : s->type) << column;
  }
  // Referencia has no movinv source. Together with the 14 mapped columns it makes 15 columns in
  // all.
  ASSERT_NE(find_column(*orden, "Referencia"), nullptr);
  EXPECT_EQ(orden->columns.size(), from.size() + 1);
}

// ---------------------------------------------------------------------------
// Saved queries.

// The items of the outermost SELECT list, each reduced to its output name.
std::vector<std::string> output_columns(const std::string& sql) {
  std::string up = sql;
  // An uppercased copy of the same length, so positions found in `up` index `sql` directly.
  for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Uses the first "SELECT " in the text. If there is none, the result is empty.
  std::size_t start = up.find("SELECT ");
  if (start == std::string::npos) return {};
  start += 7;
  std::vector<std::string> items;
  // Depth counts open parentheses, so commas and " FROM " inside calls or subqueries do not end an
  // item.
  int depth = 0;
  std::size_t item_start = start;
  for (std::size_t i = start; i < sql.size(); ++i) {
    char ch = sql[i];
    if (ch == '(') ++depth;
    else if (ch == ')') --depth;
    else if (depth == 0 && ch == ',') {
      items.push_back(sql.substr(item_start, i - item_start));
      item_start = i + 1;
    } else if (depth == 0 && up.compare(i, 6, " FROM ") == 0) {
      items.push_back(sql.substr(item_start, i - item_start));
      break;
    }
  }
  std::vector<std::string> names;
  for (std::string item : items) {
    std::string item_up = item;
    for (char& c : item_up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The last " AS " names the item. Without an alias, the text after the last '.' is used, or
    // the whole item when there is no '.', because npos + 1 wraps to 0.
    std::size_t as = item_up.rfind(" AS ");
    // For example, "Sum(x) AS SALDO" gives "SALDO" and "i.Codigo" gives "Codigo".
    std::string name = as != std::string::npos ? item.substr(as + 4) : item.substr(item.rfind('.') + 1);
    // Trims the spaces left around each item by ", " and " AS ".
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    names.push_back(name);
  }
  return names;
}

// Returns a copy of the first query whose name matches case-insensitively, or nullopt.
std::optional<StoredQuery> find_query(const std::string& name) {
  for (const StoredQuery& q : stored_queries())
    if (same_name(q.name, name)) return q;
  return std::nullopt;
}

TEST(StoredQueries, HaveTheDocumentedColumnsAndParameters) {
  struct Case {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::string> parameters;
  };
  const std::vector<Case> cases = {
      {"COSTOFINALINSUMOS", {"Codigo", "cVAlor"}, {}},
      {"UltimoRegistroInventario", {"CODIGO", "NOMBRE", "SALDO", "U_FECHA"}, {}},
      {"SaldoInsumosUltimoCierre", {"CODIGO", "SALDO"}, {"pNombre"}},
  };
  // The count must match, so adding a saved query means adding its case here.
  EXPECT_EQ(stored_queries().size(), cases.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<StoredQuery> q = find_query(c.name);
    ASSERT_TRUE(q.has_value());
    // Output names are compared case-insensitively and in order. Parameters must match exactly,
    // case and order included.
    EXPECT_EQ(lowered(output_columns(q->sql)), lowered(c.columns));
    EXPECT_EQ(q->parameters, c.parameters);
  }
}

TEST(StoredQueries, ParametersAreTheOnlyBracketedNames) {
  for (const StoredQuery& q : stored_queries()) {
    SCOPED_TRACE(q.name);
    std::set<std::string> bracketed;
    // Every bracketed span is collected. A bracket with no closing ']' stops the test.
    for (std::size_t open = q.sql.find('['); open != std::string::npos; open = q.sql.find('[', open + 1)) {
      std::size_t close = q.sql.find(']', open);
      ASSERT_NE(close, std::string::npos);
      bracketed.insert(q.sql.substr(open + 1, close - open - 1));
    }
    // The bracketed names must be exactly the parameter set, so a bracketed table or column name
    // fails, and so does a parameter that is never used.
    EXPECT_EQ(bracketed, std::set<std::string>(q.parameters.begin(), q.parameters.end()));
  }
}

TEST(StoredQueries, UseOnlyPlainAccessFunctions) {
  const std::set<std::string> allowed = {"NZ",  "IIF", "CLNG", "CDBL",  "CSTR", "FORMAT",
                                         "SUM", "MAX", "MIN",  "COUNT", "AVG"};
  // An identifier written directly before '(' counts as a call, so a keyword written as "IN(" is
  // checked too, while "IN (" is not.
  const std::regex call(R"(([A-Za-z_][A-Za-z0-9_]*)\()");
  for (const StoredQuery& q : stored_queries()) {
    for (auto it = std::sregex_iterator(q.sql.begin(), q.sql.end(), call); it != std::sregex_iterator(); ++it) {
      std::string fn = (*it)[1].str();
      for (char& c : fn) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      // The allowed list is written in capitals and the name is uppercased first, so the check
      // ignores case.
      EXPECT_TRUE(allowed.count(fn)) << q.name << ": " << fn;
    }
  }
}

// Every table and qualified column a saved query names exists in both shapes.
TEST(StoredQueries, NameOnlyExistingTablesAndColumns) {
  // Only references of the form "FROM name AS alias" or "JOIN (name AS alias" are found. A table
  // used without an AS alias is not checked.
  const std::regex table_ref(R"((?:FROM|JOIN)\s+\(?([A-Za-z_][A-Za-z0-9_]*)\s+AS\s+([A-Za-z_][A-Za-z0-9_]*))",
                             std::regex::icase);
  const std::regex column_ref(R"(\b([A-Za-z_][A-Za-z0-9_]*)\.([A-Za-z_][A-Za-z0-9_]*))");
  for (Shape shape : {Shape::Old, Shape::Current}) {
    for (const StoredQuery& q : stored_queries()) {
      SCOPED_TRACE(std::string(shape_name(shape)) + " " + q.name);
      // Aliases are rebuilt for each query and each shape, keyed in lowercase.
      std::map<std::string, const TableDef*> aliases;
      for (auto it = std::sregex_iterator(q.sql.begin(), q.sql.end(), table_ref); it != std::sregex_iterator(); ++it) {
        const TableDef* t = find_table(shape, (*it)[1].str());
        // A table the query names must exist in both shapes, or the test stops.
        ASSERT_NE(t, nullptr) << (*it)[1].str();
        aliases[lower((*it)[2].str())] = t;
      }
      for (auto it = std::sregex_iterator(q.sql.begin(), q.sql.end(), column_ref); it != std::sregex_iterator(); ++it) {
        auto alias = aliases.find(lower((*it)[1].str()));
        if (alias == aliases.end()) continue;  // a derived table's own column
        // The column after a known alias must exist in that alias's table in this shape.
        EXPECT_NE(find_column(*alias->second, (*it)[2].str()), nullptr) << (*it)[0].str();
      }
    }
  }
}

}  // namespace
}  // namespace mantora::posdb
