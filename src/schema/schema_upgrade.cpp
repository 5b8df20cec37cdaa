// schema_upgrade.cpp — the general upgrade script and the small upgrades.
#include "schema/schema_upgrade.h"

namespace mantora::schema {

namespace {

// A step keeps the script's own number so that build_script can find steps by number rather than
// by position in kSteps.
struct ScriptStep {
  int number;
  const char* sql;
};

// The script's single-statement steps, numbered as the script numbers them.
constexpr ScriptStep kSteps[] = {
    {1, "ALTER TABLE Terceros ADD COLUMN `Cupo` SINGLE "},
    {2, "ALTER TABLE Terceros ADD COLUMN `Departamento` Varchar(250) "},
    {3, "ALTER TABLE comandas ALTER COLUMN `Cantidad` SINGLE "},
    {4, "ALTER TABLE comandas ADD COLUMN `Puesto` SINGLE "},
    {5, "ALTER TABLE comandas ADD COLUMN `listaPrecio` SINGLE "},
    {6, "ALTER TABLE comandas ADD COLUMN `caja` SINGLE "},
    {7, "ALTER TABLE comandas ADD COLUMN `numeracion` SINGLE default 0 "},
    {8, "update comandas set numeracion = 0 where not isnumeric(numeracion) "},
    {9, "ALTER TABLE ConGen ADD COLUMN `numeracion` SINGLE default 0 "},
    {10, "update ConGen set numeracion = 0 where not isnumeric(numeracion) "},
    {11, "ALTER TABLE comandas ADD COLUMN `ClienteNombre` Varchar(250) "},
    {12, "ALTER TABLE comandas ADD COLUMN `ClienteTelefono` Varchar(50) "},
    {13, "ALTER TABLE comandas ADD COLUMN `ClienteDireccion` Varchar(250) "},
    {14, "ALTER TABLE comandas ADD COLUMN `ClienteEmail` Varchar(100) "},
    {15, "ALTER TABLE comandas ADD COLUMN `DocumentoVendedor` Varchar(100) "},
    {16, "ALTER TABLE comandas ADD COLUMN `Propina` SINGLE "},
    {17, "ALTER TABLE comandas ALTER COLUMN `ClienteDireccion` Varchar(250) "},
    {18, "ALTER TABLE Acompanamientos ALTER COLUMN `NombreProducto` Varchar(250) "},
    {19, "ALTER TABLE Acompanamientos ALTER COLUMN `Acompanamiento` Varchar(250) "},
    {20,
     "update Comandas as c inner join Terceros as t on cstr(t.IdTercero) = c.Tercero set c.Documento = "
     "t.IdDocumento, c.ClienteNombre = t.Nombre, c.ClienteTelefono = t.Telefono1, c.ClienteEmail = "
     "t.Mail, c.ClienteDireccion = t.Direccion "},
    {21, "UPDATE COMANDAS SET BIMP = '0' WHERE ISNUMERIC(BImp) = FALSE "},
    {22, "ALTER TABLE comandas ALTER COLUMN `BImp` SINGLE "},
    {23, "SELECT * INTO ComandaHistorica FROM Comandas WHERE 1=0"},
    {24, "ALTER TABLE PUAB ADD COLUMN `Img` INTEGER "},
    {25, "ALTER TABLE PRODUCTOS ADD COLUMN `NoPropina` YesNo "},
    {26, "ALTER TABLE PRODUCTOS ADD COLUMN `Descripcion` Varchar(250) "},
    {27, "alter table insumos drop column idSyA "},
    {28, "ALTER TABLE Konta ALTER COLUMN `Codigo` Varchar(20) "},
    {29, "ALTER TABLE konta ADD COLUMN `Cantidad` SINGLE "},
    {30, "ALTER TABLE konta ADD COLUMN `CodigoAB` Varchar(20) "},
    {31, "ALTER TABLE comanCyG ALTER COLUMN `imp` SINGLE "},
    {32, "ALTER TABLE comanCyG ADD COLUMN `Descuento` SINGLE "},
    {33, "ALTER TABLE comanCyG ADD COLUMN `ValorTotal` SINGLE "},
    {34, "ALTER TABLE comanCyG ADD COLUMN `Documento` VARCHAR(50) "},
    {35, "ALTER TABLE comandas ADD COLUMN `Documento` VARCHAR(50) "},
    {36, "ALTER TABLE congen ADD COLUMN `Documento` VARCHAR(50) "},
    {37, "ALTER TABLE congen ALTER COLUMN `Valor` SINGLE "},
    {38, "ALTER TABLE comanCyG ADD COLUMN `Referido` VARCHAR(50) "},
    {39, "ALTER TABLE comandas ADD COLUMN `Referido` VARCHAR(50) "},
    {40, "ALTER TABLE congen ADD COLUMN `Referido` VARCHAR(50) "},
    {41, "UPDATE CONGEN SET CODIGOC = '143010001' WHERE cODIGOC = '620501001'"},
    {42, "UPDATE COMANCYG SET CODIGOC = '143010001' WHERE cODIGOC = '620501001'"},
    {43, "UPDATE CONGEN SET CODIGOC = '132505001' WHERE Concepto = 'Traslado Efectivo'"},
    {44, "UPDATE COMANCYG SET CODIGOC = '132505001' WHERE Concepto = 'Traslado Efectivo'"},
    {45, "ALTER TABLE ConGen DROP COLUMN `rangoNumeracionFE` "},
    {46, "ALTER TABLE ConGen DROP COLUMN `consecutivoDocumentoFE` SINGLE "},
    {47, "ALTER TABLE ConGen DROP COLUMN `consecutivoNotaCreditoFE` SINGLE "},
    {48, "ALTER TABLE ConGen ADD COLUMN `listaPrecio` SINGLE "},
    {49, "ALTER TABLE ConGen ADD COLUMN `caja` SINGLE "},
    {50, "ALTER TABLE Correcciones ADD COLUMN `Detalle` VARCHAR(255) "},
    {51, "ALTER TABLE Correcciones ALTER COLUMN `Cantidad` SINGLE "},
    {52, "ALTER TABLE Reservas ADD COLUMN `Responsable` VARCHAR(250) "},
    {53, "ALTER TABLE Reservas ADD COLUMN `email` VARCHAR(250) "},
    {54, "ALTER TABLE Reservas ADD COLUMN `idReservaWeb` VARCHAR(20) "},
    {55, "ALTER TABLE Reservas ADD COLUMN `idPago` VARCHAR(20) "},
    {56,
     "SELECT id, Codigo, Nombre, '' as Referencia, Cantidad as Saldo, cantidad as stockMin, cantidad as "
     "stockMax, cantidad as Compra, cantidad as Valor, Unidad, Fecha, Hora, Detalle as Responsable, Item "
     "as Documento, detalle as inventario  INTO OrdenCompra FROM MovInv WHERE 1=0"},
    {57, "ALTER TABLE Rvent ADD COLUMN `caja` SINGLE "},
    {58, "ALTER TABLE RVENT ALTER COLUMN `Valor` SINGLE "},
    // steps 59 and 60 are inserted by general_upgrade_script()
    {61,
     "CREATE TABLE `cotizaciones` ( `IdComanda` AUTOINCREMENT PRIMARY KEY ,`NombreProducto` "
     "VARCHAR(200),`CodigoAB` VARCHAR(50),`Cantidad` FLOAT NULL ,`Valor` DOUBLE NULL  ,`Fecha` "
     "DATETIME,`Hora` VARCHAR(50),`Mesero` VARCHAR(50),`IdFactura` INTEGER ,`Descuento` DOUBLE "
     "NULL,`Negocio` VARCHAR(50),`Impx` VARCHAR(50),`BImp` DOUBLE NULL,`ImpVr` DOUBLE NULL ,`Documento` "
     "VARCHAR(50),`Referido` VARCHAR(50),`CodigoInterno` VARCHAR(20))"},
    {62,
     "CREATE TABLE calificacion ( Id AUTOINCREMENT PRIMARY KEY ,Email varchar(100) ,ws varchar(45) "
     ",Nombre varchar(200) ,Comentarios varchar(250),Fecha DATETIME ,Registra varchar(200) ,idSyA "
     "varchar(15) ,Item1 INTEGER NULL,Item2 INTEGER NULL,Item3 INTEGER NULL,Item4 INTEGER NULL,Item5 "
     "INTEGER NULL,Item6 INTEGER NULL,Item7 INTEGER NULL,Item8 INTEGER NULL,Item9 INTEGER NULL,Item10 "
     "INTEGER NULL,opinion1 varchar(250),opinion2 varchar(250),opinion3 varchar(250),opinion4 "
     "varchar(250),idFactura INTEGER)"},
    {63, "insert into funciones (Entidad, funcion, Activa) values(\"Comandas\", \"Modificar Promociones\", true)"},
    {64,
     "insert into funciones (Entidad, Funcion, Activa) values(\"Configuracion\", \"Actualiza productos "
     "servidor\", true)"},
    {65,
     "insert into funciones (Entidad, funcion, Activa) values(\"Comandas\", \"Modificar precio en "
     "venta\", true)"},
    {66, "insert into funciones (Entidad, funcion, Activa) values(\"Comandas\", \"Hacer Devoluciones\", true)"},
    {67,
     "CREATE TABLE `Promociones` ( `Id` AUTOINCREMENT PRIMARY KEY ,`promocion` VARCHAR(200),`condicion` "
     "VARCHAR(200),`horaInicial` DATETIME,`horaFinal` DATETIME, `valor` DOUBLE NULL)"},
    {68, "ALTER TABLE Reservas ADD COLUMN `Duracion` SINGLE "},
    {69, "ALTER TABLE Reservas ADD COLUMN `Documento` Varchar(50) "},
    {70, "ALTER TABLE Reservas ADD COLUMN `TipoDocumento` Varchar(10) "},
    {71,
     "CREATE TABLE AuxAbonosReservas (Fecha VARCHAR(20), Nombre VARCHAR(200), Mesa VARCHAR(200), Estado "
     "VARCHAR(200), idfactura long, Valor Single, Especie VARCHAR(50))"},
    {72,
     "Update reservas as r inner join terceros as t on t.idtercero = r.idTercero set r.Documento = "
     "t.IdDocumento, r.TipoDocumento = t.TipoDocumento "},
};

// build_script skips step 20 at its own place and emits it right after kAddDocumentoStep.
constexpr int kCustomerCopyStep = 20;  // needs comandas.Documento (step 35)
constexpr int kAddDocumentoStep = 35;
// After this step, comandas has both Documento and Referido, so the kHistoryColumns statements are
// emitted right after it.
constexpr int kAddReferidoStep = 39;

// ComandaHistorica is made from comandas at step 23, before comandas gets
// these two columns; the order-history upload sends them.
constexpr const char* kHistoryColumns[] = {
    "ALTER TABLE ComandaHistorica ADD COLUMN `Documento` VARCHAR(50) ",
    "ALTER TABLE ComandaHistorica ADD COLUMN `Referido` VARCHAR(50) ",
};

// Walks kSteps once in order and rearranges three things. The output is steps 1–19, 21–35, then
// 20, then 36–39, then the two ComandaHistorica columns, then 40–58, then the 100 comunicaciones
// statements, then 61–72. That makes 70 steps plus 2 plus 100, which is 172 statements.
std::vector<std::string> build_script() {
  std::vector<std::string> out;
  // Set when step 20 is passed and pushed when step 35 is reached, so step 20 must stay ahead of
  // step 35 in kSteps.
  const char* customer_copy = nullptr;
  for (const ScriptStep& s : kSteps) {
    if (s.number == kCustomerCopyStep) {
      customer_copy = s.sql;
      continue;
    }
    // Reaching step 61 is the trigger, so the generated statements land after step 58, where
    // numbers 59 and 60 sit.
    if (s.number == 61) {
      // Steps 59 and 60: the queue's fields, Campo1..Campo40 retyped, Campo41..Campo100 added.
      for (int n = 1; n <= 40; ++n)
        out.push_back("ALTER TABLE comunicaciones ALTER COLUMN `Campo" + std::to_string(n) + "` Varchar(250) ");
      // Sixty ADD statements here, added to the forty ALTERs above, make 100 in all.
      for (int n = 41; n <= 100; ++n)
        out.push_back("ALTER TABLE comunicaciones ADD COLUMN `Campo" + std::to_string(n) + "` Varchar(250) ");
    }
    // Every step except 20 is pushed at its own place in kSteps order.
    out.push_back(s.sql);
    if (s.number == kAddDocumentoStep) out.push_back(customer_copy);
    if (s.number == kAddReferidoStep)
      for (const char* sql : kHistoryColumns) out.push_back(sql);
  }
  return out;
}

}  // namespace

// Built on the first call by a function-local static; later calls return the same vector.
const std::vector<std::string>& SchemaUpgrade::general_script() {
  static const std::vector<std::string> script = build_script();
  return script;
}

// The two columns must exist before the UPDATE fills them. Only rows with Concepto 'Ventas' whose
// Codigo matches a product's CodigoAB receive an area and category.
const std::vector<std::string>& SchemaUpgrade::area_category_statements() {
  static const std::vector<std::string> statements = {
      "ALTER TABLE rvent ADD COLUMN `Categoria` TEXT(50)",
      "ALTER TABLE rvent ADD COLUMN `Area` TEXT(50) ",
      "UPDATE RVENT AS R INNER JOIN PRODUCTOS AS P ON P.CODIGOAB = R.CODIGO SET AREA = P.NEGOCIO, "
      "R.CATEGORIA = P.CATEGORIA WHERE R.CONCEPTO = 'Ventas'",
  };
  return statements;
}

// Takes the text of step 62 from kSteps, so the general script and CrearCalificacion create
// calificacion with the same definition. It is looked up once and cached.
const std::string& SchemaUpgrade::create_ratings_table() {
  static const std::string sql = [] {
    for (const ScriptStep& s : kSteps)
      if (s.number == 62) return std::string(s.sql);
    return std::string();
  }();
  return sql;
}

void SchemaUpgrade::setAreaCategoria() {
  // Each statement is sent whatever the previous one returned, since comando's result is not
  // checked.
  for (const std::string& sql : area_category_statements()) dao_.comando(sql);
}

void SchemaUpgrade::CrearCalificacion() {
  // An existing calificacion loses all its rows. The drop's result is ignored, so the create is
  // sent even when there was no table to drop.
  dao_.comando("DROP TABLE calificacion;");
  dao_.comando(create_ratings_table());
}

// Adds the same four columns to Comandas and ConGen, then deletes the cxpg rows whose IdEmpleado
// is 0.
void SchemaUpgrade::ActualizarRopa() {
  static const char* const kStatements[] = {
      "ALTER TABLE Comandas ADD COLUMN `FechaEntrega` Varchar(20) ",
      "ALTER TABLE Comandas ADD COLUMN `DetalleCliente` Varchar(220) ",
      "ALTER TABLE Comandas ADD COLUMN `DetalleLocal` Varchar(220) ",
      "ALTER TABLE Comandas ADD COLUMN `Entregado` yesNo ",
      "ALTER TABLE ConGen ADD COLUMN `FechaEntrega` Varchar(20) ",
      "ALTER TABLE ConGen ADD COLUMN `DetalleCliente` Varchar(220) ",
      "ALTER TABLE ConGen ADD COLUMN `DetalleLocal` Varchar(220) ",
      "ALTER TABLE ConGen ADD COLUMN `Entregado` yesNo ",
      "delete from cxpg where IdEmpleado = 0 ",
  };
  // Sent in the listed order with results unchecked, so one failing ALTER does not stop the rest.
  for (const char* sql : kStatements) dao_.comando(sql);
}

void SchemaUpgrade::ActualizarRetail() { dao_.comando("ALTER TABLE ComanCyG ALTER COLUMN `ImpVr` SINGLE "); }

// Recreates marfil empty and renumbers the inventory groups. There is one xx0100 row per distinct
// product category, and then each insumo takes the number of its product's group.
void SchemaUpgrade::ActualizarFerreterias() {
  // Read first: a failed read (it throws) leaves the old groups in place.
  std::vector<std::string> categories;
  // GROUP BY with ORDER BY yields each category once, sorted, and this order decides the numbering
  // below.
  auto rs = dao_.Query("select Categoria  from productos group by categoria order by categoria");
  // An empty result leaves categories empty: the old "Inventario" rows are still deleted below,
  // but none are inserted.
  if (!(rs->eof() || rs->bof() || rs->record_count() < 1)) {
    for (; !rs->eof(); rs->move_next()) {
      // A null category is sent as empty text: a Null element would be no
      // parameter at all and shift the next one.
      categories.push_back(rs->field("Categoria").text());
    }
  }
  rs->close();
  // marfil is dropped and created again with no rows, with Codigo as its primary key.
  dao_.comando("DROP TABLE `marfil` ");
  dao_.comando(
      "CREATE TABLE `marfil` ( `NombreProducto` VARCHAR(200),`Codigo` VARCHAR(20) PRIMARY KEY,`Referencia` "
      "VARCHAR(150),`Marca` VARCHAR(150),`Medida` VARCHAR(150),`Costo` DOUBLE NULL,`Estado` VARCHAR(150),`Existencia` "
      "DOUBLE NULL,`CodigoAB` VARCHAR(20) )");
  // Removes every earlier group whose name starts with "Inventario", so numbering starts afresh.
  // Other xx0100 rows stay.
  dao_.comando("DELETE FROM XX0100 WHERE NOMBRE LIKE 'Inventario%'");
  // Numbers start at 1 and follow the sorted order of categories.
  int counter = 1;
  for (const std::string& category : categories) {
    // The category goes in as a parameter, not as statement text. For example, categories
    // {"Baños", "Pinturas"} give the rows ("Inventario1", "Baños") and ("Inventario2",
    // "Pinturas").
    dao_.comando("Insert into xx0100 (Nombre, Descripcion) values(?, ?)",
                 {data::Variant("Inventario" + std::to_string(counter)), data::Variant(category)});
    ++counter;
  }
  // mid(x.Nombre, 11) takes the text after the ten letters of "Inventario", so "Inventario2"
  // yields "2". An insumo whose Codigo matches the CodigoAB of a product in "Pinturas" gets
  // Inventario "2", and insumos with no matching product are not touched.
  dao_.comando(
      "update insumos as i inner join (productos as p inner join  xx0100 as x on p.Categoria = x.Descripcion) on "
      "p.codigoAB = i.Codigo set i.Inventario = mid(x.Nombre, 11) where x.Nombre like 'Inventario%' ");
}

}  // namespace mantora::schema
