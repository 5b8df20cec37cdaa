// modules.cpp — configuration reset, the master profile's rights and the
// module switches of Funciones.
#include "engine/error.h"
#include "settings/dao_xx0100.h"

namespace mantora::settings {

using data::Variant;

void DAO_XX0100::InicializaDatos() {
  // Each update runs whatever the previous one did; missing rows are not
  // created.
  static const char* const updates[] = {
      "UPDATE XX0100 SET DESCRIPCION = 'xxxx' WHERE NOMBRE = 'Actividad Economica'",
      "UPDATE XX0100 SET DESCRIPCION = 'Apellido1' WHERE NOMBRE = 'Apellido 1 Representante Legal'",
      "UPDATE XX0100 SET DESCRIPCION = 'Apellido2' WHERE NOMBRE = 'Apellido 2 Representante Legal'",
      "UPDATE XX0100 SET DESCRIPCION = 'Ciudad' WHERE NOMBRE = 'Cedula Exp Representante Legal'",
      "UPDATE XX0100 SET DESCRIPCION = 'xxx.xxx.xxx' WHERE NOMBRE = 'Cedula Representante Legal'",
      "UPDATE XX0100 SET DESCRIPCION = 'Direccion del establecimiento' WHERE NOMBRE = 'Direccion'",
      "UPDATE XX0100 SET DESCRIPCION = '10000' WHERE NOMBRE = 'Factura Final'",
      "UPDATE XX0100 SET DESCRIPCION = '1' WHERE NOMBRE = 'Factura Inicinal'",
      "UPDATE XX0100 SET DESCRIPCION = '' WHERE NOMBRE = 'Factura Prefijo'",
      "UPDATE XX0100 SET DESCRIPCION = 'Nombre Establecimiento' WHERE NOMBRE = 'Nombre Establecimiento'",
      "UPDATE XX0100 SET DESCRIPCION = 'Nombre Representante Legal' WHERE NOMBRE = 'Nombre Representante Legal'",
      "UPDATE XX0100 SET DESCRIPCION = '' WHERE NOMBRE = 'Pie de Factura'",
      "UPDATE XX0100 SET DESCRIPCION = 'Simplificado' WHERE NOMBRE = 'Regimen'",
      "UPDATE XX0100 SET DESCRIPCION = 'xxxxxxxxxxxxxxxx' WHERE NOMBRE = 'Resolucion Dian Facturacion'",
      "UPDATE XX0100 SET DESCRIPCION = '01/01/2000' WHERE NOMBRE = 'Resolucion Dian Fecha'",
      "UPDATE XX0100 SET DESCRIPCION = 'Sucursal' WHERE NOMBRE = 'Sucursal'",
      "UPDATE XX0100 SET DESCRIPCION = 'Telefono 1' WHERE NOMBRE = 'Telefono 1'",
      "UPDATE XX0100 SET DESCRIPCION = 'Telefono 2' WHERE NOMBRE = 'Telefono 2'",
  };
  // The 18 statements run in array order through comando. Each one touches only the rows whose
  // NOMBRE matches its text exactly.
  for (const char* sql : updates) dao_.comando(sql);
}

void DAO_XX0100::RestaurarFuncionesMaestro() {
  // The delete comes first so the insert cannot duplicate pairs MAESTRO already had. Afterwards
  // MAESTRO holds one row for each row of FUNCIONES.
  dao_.comando("DELETE FROM [Acceso-Funcion] WHERE ACCESO = 'MAESTRO'");
  // INSERT ... SELECT takes every ID present in FUNCIONES at the time of the call, including
  // functions added after the profile was first set up.
  dao_.comando("INSERT INTO [Acceso-Funcion] (ACCESO, IDFUNCION) SELECT 'MAESTRO' AS ACCESO, ID FROM FUNCIONES");
}

namespace {

// `name` is what callers pass to setModulo and getModulo. `write` has one "?" that receives the
// new Activa value. `read` selects Activa over that module's groups.
struct ModuleStatements {
  const char* name;
  const char* write;
  const char* read;
};

// The function groups each module switches; "Creditos" reads one group
// more than it writes ("Clientes"), as the point-of-sale program does.
const ModuleStatements kModules[] = {
    {"Inventario",
     "UPDATE Funciones set Activa = ? where Entidad = 'Inventarios' Or Entidad = 'Acompañamientos' or Entidad = "
     "'Recetas' or Entidad = 'Proveedores' or Entidad = 'Compras y Gastos' ",
     "SELECT Activa From Funciones where Entidad = 'Inventarios' Or Entidad = 'Acompañamientos' or Entidad = "
     "'Recetas' or Entidad = 'Proveedores' or Entidad = 'Compras y Gastos' "},
    {"Creditos",
     "UPDATE Funciones set Activa = ? where Entidad = 'Terceros' Or Entidad = 'Asistencia' or Entidad = 'Cuentas "
     "por Pagar' ",
     "SELECT Activa From Funciones where Entidad = 'Terceros' Or Entidad = 'Asistencia' or Entidad = 'Cuentas por "
     "Pagar' or Entidad = 'Clientes' "},
    {"Domicilio", "UPDATE Funciones set Activa = ? where Entidad = 'Domicilios' ",
     "SELECT Activa From Funciones where Entidad = 'Domicilios' "},
    {"Contabilidad", "UPDATE Funciones set Activa = ? where Entidad = 'Contabilidad' ",
     "SELECT Activa From Funciones where Entidad = 'Contabilidad' "},
    {"Reservas", "UPDATE Funciones set Activa = ? where Entidad = 'Reservas' ",
     "SELECT Activa From Funciones where Entidad = 'Reservas' "},
    {"Web", "UPDATE Funciones set Activa = ? where Entidad = 'Web' ",
     "SELECT Activa From Funciones where Entidad = 'Web' "},
};

// A linear search of the six entries. An unknown name gives nullptr, which makes setModulo do
// nothing and getModulo return false.
const ModuleStatements* module(const std::string& nombre) {
  for (const ModuleStatements& m : kModules)
    if (nombre == m.name) return &m;  // exact, case-sensitive
  return nullptr;
}

}  // namespace

void DAO_XX0100::setModulo(bool activa, const std::string& nombre) {
  if (const ModuleStatements* m = module(nombre)) dao_.comando(m->write, {Variant(activa)});
}

bool DAO_XX0100::getModulo(const std::string& nombre) {
  const ModuleStatements* m = module(nombre);
  if (!m) return false;
  try {
    auto rs = dao_.Query(m->read);
    // Only the first returned row decides the result, and the statement has no ORDER BY. The
    // module reads as on only when that row's Activa is a Boolean holding true. No rows, Null or a
    // non-Boolean value all read as off.
    bool on =
        !rs->eof() && rs->field("Activa").value().type() == jet::Type::Boolean && rs->field("Activa").value().as_bool();
    // Closed before returning, once the value has been taken from the row.
    rs->close();
    return on;
  } catch (const engine::EngineError&) {
    return false;  // a missing column or table reads as disabled, silently
  }
}

// No WHERE clause: every row of Funciones is enabled, including rows that belong to no module in
// kModules.
void DAO_XX0100::setAllModulos() { dao_.comando("UPDATE Funciones set Activa = true "); }

void DAO_XX0100::setHabilitarModulos() {
  // Two separate commands: the column is added first, then the update sets Activa to true on every
  // row.
  dao_.comando("ALTER TABLE Funciones ADD COLUMN Activa YESNO ");
  dao_.comando("UPDATE Funciones set Activa = true ");
}

}  // namespace mantora::settings
