// demo_settings.cpp — the named settings of XX0100, the program's functions
// with their module switch, and the access profiles.
#include "posdb/demo_internal.h"

namespace mantora::posdb::demo {

namespace {

// Writes one row per named setting into XX0100. The name goes to NOMBRE, the value to DESCRIPCION,
// a third text to VR (default "0"), and Vr2 is always 0.
void settings(Context& ctx) {
  TableWriter* w = ctx.writer("XX0100", {"NOMBRE", "DESCRIPCION", "VR", "Vr2"});
  // The writer pointer is captured by value, so every call appends to the same XX0100 writer.
  auto set = [w](const std::string& name, const std::string& value, const std::string& rest = "0") {
    w->insert({text(name), text(value), text(rest), whole(0)});
  };
  // Operating-mode switches and numbering.
  set("Mostrar aviso de no conexion", "1");
  set("Numeracion Server", "0");
  set("Anula facturas", "1");
  set("Bloquear Remision Remota", "0");
  set("Cantidad Bascula", "0");
  set("Fecha Pago Credito Ventas", "1");
  set("Consulta Web", "1");
  set("Comanda Tablet", "1");
  set("Numeracion Cuentas Abiertas", "0");
  set("Vale Promocion", "0");
  set("Numero Devolucion", "25");
  set("Factura Documento 1", "1");
  // Long values keep their first 50 characters in DESCRIPCION, the rest in VR.
  auto set_long = [&set](const std::string& name, const std::string& value) {
    set(name, value.substr(0, 50), value.size() > 50 ? value.substr(50) : "");
  };
  // Values of 50 characters or fewer leave VR empty rather than "0", as here and with the
  // TeamViewer path.
  set_long("Nombre Sincronizador", "SincronizadorBrivel");
  set_long("Direccion TeamViewer", "C:\\Program Files\\TeamViewer\\TeamViewer.exe");
  // This path is longer than 50 characters, so its end is written to VR.
  set_long("Direccion Wamp", "C:\\Program Files\\WampServer64\\wamp-server-3.2.3-x64\\bin\\wampmanager-launcher.exe");
  // Identity of the installation and its branch.
  set("Clave", ctx.key);
  set("Codigo Sucursales y Agencias", ctx.branch);
  set("Nombre Sucursales y Agencias", "Sede Centro");
  // Electronic invoicing.
  set("PrefijoFE", "FE");
  set("Factura Inicial FE", "1");
  set("Factura Final FE", "5000");
  // The establishment, as the configuration reset knows it.
  set("Actividad Economica", "Restaurante y servicio a la mesa");
  set("Apellido 1 Representante Legal", "Gomez");
  set("Apellido 2 Representante Legal", "Rivera");
  set("Cedula Exp Representante Legal", "Bogota");
  set("Cedula Representante Legal", "52.345.678");
  set("Direccion", "Calle 85 # 12 - 40");
  set("Factura Final", "50000");
  set("Factura Inicinal", std::to_string(ctx.first_invoice));  // the row is spelled so by the program
  set("Factura Prefijo", "RC");
  set("Nombre Establecimiento", "Restaurante La Fonda Demo");
  set("Nombre Representante Legal", "Andrea");
  set("Pie de Factura", "Gracias por su visita");
  set("Regimen", "Comun");
  set("Resolucion Dian Facturacion", "18764000001234");
  set("Resolucion Dian Fecha", "15/01/2024");
  set("Sucursal", "Centro");
  set("Telefono 1", "6012345678");
  set("Telefono 2", "3101234567");
  // Printers: the device to use and its substitute.
  set("IMPRIME Factura", "EPSON TM-T20III", "Microsoft Print to PDF");
  set("IMPRIME Cocina", "COCINA-TM-U220", "EPSON TM-T20III");
  set("IMPRIME Bar", "BAR-TM-U220", "Ninguna");
  set("IMPRIME Domicilios", "Ninguna", "Ninguna");
}

// Functions by entity; every module of the console has its entities here.
struct Function {
  const char* entity;
  const char* name;
  // Written with flag(); the Domicilios and Web functions are the only inactive ones.
  bool active;
};

// Twenty functions. The profile inserts in functions select these rows by their Entidad text, so
// renaming an entity changes which profiles receive it.
const Function kFunctions[] = {
    {"Comandas", "Tomar pedidos", true},
    {"Comandas", "Anular productos", true},
    {"Comandas", "Facturar", true},
    {"Configuracion", "Parametros generales", true},
    {"Configuracion", "Usuarios y accesos", true},
    {"Inventarios", "Entradas de inventario", true},
    {"Inventarios", "Conteo fisico", true},
    {"Acompañamientos", "Editar acompañamientos", true},
    {"Recetas", "Editar recetas", true},
    {"Proveedores", "Editar proveedores", true},
    {"Compras y Gastos", "Registrar compras", true},
    {"Compras y Gastos", "Registrar gastos", true},
    {"Terceros", "Editar terceros", true},
    {"Asistencia", "Registrar asistencia", true},
    {"Cuentas por Pagar", "Pagos a proveedores", true},
    {"Clientes", "Creditos de clientes", true},
    {"Domicilios", "Tomar domicilios", false},
    {"Contabilidad", "Generar contabilidad", true},
    {"Reservas", "Tomar reservas", true},
    {"Web", "Pedidos web", false},
};

// The Funciones rows are written before the INSERT … SELECT statements, because those read the IDs
// of Funciones. Each execute result is passed to ctx.count under Acceso-Funcion.
void functions(Context& ctx) {
  TableWriter* w = ctx.writer("Funciones", {"Entidad", "Funcion", "Activa"});
  for (const Function& f : kFunctions) w->insert({text(f.entity), text(f.name), flag(f.active)});
  // The master profile has every function, the cashier those of the till.
  ctx.count("Acceso-Funcion",
            ctx.db.execute("INSERT INTO [Acceso-Funcion] (ACCESO, IDFUNCION) SELECT 'MAESTRO', ID FROM Funciones"));
  // CAJERO gets 3 Comandas rows plus one each for Clientes, Domicilios and Reservas: six rows in
  // all, including the inactive Domicilios function.
  ctx.count("Acceso-Funcion",
            ctx.db.execute("INSERT INTO [Acceso-Funcion] (ACCESO, IDFUNCION) SELECT 'CAJERO', ID FROM Funciones "
                           "WHERE Entidad = 'Comandas' OR Entidad = 'Clientes' OR Entidad = 'Domicilios' "
                           "OR Entidad = 'Reservas'"));
  // MESERO gets the three Comandas functions only.
  ctx.count("Acceso-Funcion",
            ctx.db.execute("INSERT INTO [Acceso-Funcion] (ACCESO, IDFUNCION) SELECT 'MESERO', ID FROM Funciones "
                           "WHERE Entidad = 'Comandas'"));
  // These three profile names are the same literals used in the Acceso-Funcion inserts above.
  TableWriter* profiles = ctx.writer("Accesos", {"ACCESO", "DESCRIPCION"});
  profiles->insert({text("MAESTRO"), text("Acceso total")});
  profiles->insert({text("CAJERO"), text("Caja y facturacion")});
  profiles->insert({text("MESERO"), text("Toma de pedidos")});
  TableWriter* prefs = ctx.writer("PreferenciasX", {"Nombre", "Valor"});
  prefs->insert({text("Terminal"), text("CAJA1")});
  prefs->insert({text("Impresora Factura"), text("EPSON TM-T20III")});
  prefs->insert({text("Tamano Letra"), text("10")});
}

}  // namespace

// settings runs first, then functions, which writes Funciones before the profile inserts that
// select from it.
void write_settings(Context& ctx) {
  settings(ctx);
  functions(ctx);
}

}  // namespace mantora::posdb::demo
