-- key: data.count_rows
SELECT count(*) as c FROM RVENT

-- key: settings.read.next_invoice
select idfactura from comandas where nombreProducto = 'Registro de Control'

-- key: settings.flag.notice_no_connection.update
-- params: int16:1
-- sequence: settings.flag.notice_no_connection
UPDATE xx0100 SET DESCRIPCION = ? where Nombre = 'Mostrar aviso de no conexion'

-- key: settings.flag.notice_no_connection.insert
-- params: int16:1
-- sequence: settings.flag.notice_no_connection
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Mostrar aviso de no conexion', ?, '0', 0) 

-- key: settings.flag.server_numbering.update
-- params: int16:1
-- sequence: settings.flag.server_numbering
UPDATE xx0100 SET DESCRIPCION = ? where Nombre = 'Numeracion Server'

-- key: settings.flag.server_numbering.insert
-- params: int16:1
-- sequence: settings.flag.server_numbering
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Numeracion Server', ?, '0', 0) 

-- key: settings.flag.void_invoices.update
-- params: int16:1
-- sequence: settings.flag.void_invoices
UPDATE xx0100 SET DESCRIPCION = ? where Nombre = 'Anula facturas'

-- key: settings.flag.void_invoices.insert
-- params: int16:1
-- sequence: settings.flag.void_invoices
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Anula facturas', ?, '0', 0) 

-- key: settings.flag.block_remote_dispatch.update
-- params: int16:0
-- sequence: settings.flag.block_remote_dispatch
UPDATE xx0100 SET DESCRIPCION = ? where Nombre = 'Bloquear Remision Remota'

-- key: settings.flag.block_remote_dispatch.insert
-- params: int16:0
-- sequence: settings.flag.block_remote_dispatch
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Bloquear Remision Remota', ?, '0', 0) 

-- key: settings.flag.scale_quantity.update
-- params: int16:1
-- sequence: settings.flag.scale_quantity
UPDATE xx0100 SET DESCRIPCION = ? where Nombre = 'Cantidad Bascula'

-- key: settings.flag.scale_quantity.insert
-- params: int16:1
-- sequence: settings.flag.scale_quantity
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Cantidad Bascula', ?, '0', 0) 

-- key: settings.flag.credit_payment_date.update
-- params: int16:0
-- sequence: settings.flag.credit_payment_date
UPDATE xx0100 SET DESCRIPCION = ? where Nombre = 'Fecha Pago Credito Ventas'

-- key: settings.flag.credit_payment_date.insert
-- params: int16:0
-- sequence: settings.flag.credit_payment_date
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Fecha Pago Credito Ventas', ?, '0', 0) 

-- key: settings.flag.web_lookup.update
-- params: int16:1
-- sequence: settings.flag.web_lookup
UPDATE xx0100 SET DESCRIPCION = ? where Nombre = 'Consulta Web'

-- key: settings.flag.web_lookup.insert
-- params: int16:1
-- sequence: settings.flag.web_lookup
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Consulta Web', ?, '0', 0) 

-- key: settings.flag.promotion_voucher.update
-- params: text:1
-- sequence: settings.flag.promotion_voucher
UPDATE xx0100 SET DESCRIPCION = ? where Nombre = 'Vale Promocion'

-- key: settings.flag.promotion_voucher.insert
-- params: text:1
-- sequence: settings.flag.promotion_voucher
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Vale Promocion', ?, '0', 0) 

-- key: settings.value.einvoice_prefix.update
-- sequence: settings.value.einvoice_prefix
UPDATE xx0100 SET DESCRIPCION = 'FE' where Nombre = 'PrefijoFE'

-- key: settings.value.einvoice_prefix.insert
-- sequence: settings.value.einvoice_prefix
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('PrefijoFE', 'FE', '0', 0) 

-- key: settings.value.einvoice_first.update
-- sequence: settings.value.einvoice_first
UPDATE xx0100 SET DESCRIPCION = '1' where Nombre = 'Factura Inicial FE'

-- key: settings.value.einvoice_first.insert
-- sequence: settings.value.einvoice_first
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Factura Inicial FE', '1', '0', 0) 

-- key: settings.value.einvoice_last.update
-- sequence: settings.value.einvoice_last
UPDATE xx0100 SET DESCRIPCION = '5000' where Nombre = 'Factura Final FE'

-- key: settings.value.einvoice_last.insert
-- sequence: settings.value.einvoice_last
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Factura Final FE', '5000', '0', 0) 

-- key: settings.value.tablet_orders.update
-- sequence: settings.value.tablet_orders
UPDATE xx0100 SET DESCRIPCION = '1' where Nombre = 'Comanda Tablet'

-- key: settings.value.tablet_orders.insert
-- sequence: settings.value.tablet_orders
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Comanda Tablet', '1', '0', 0) 

-- key: settings.value.open_account_numbering.update
-- sequence: settings.value.open_account_numbering
UPDATE xx0100 SET DESCRIPCION = '0' where Nombre = 'Numeracion Cuentas Abiertas'

-- key: settings.value.open_account_numbering.insert
-- sequence: settings.value.open_account_numbering
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Numeracion Cuentas Abiertas', '0', '0', 0) 

-- key: settings.value.branch_code.update
-- sequence: settings.value.branch_code
UPDATE xx0100 SET DESCRIPCION = '001' where Nombre = 'Codigo Sucursales y Agencias'

-- key: settings.value.branch_code.insert
-- sequence: settings.value.branch_code
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Codigo Sucursales y Agencias', '001', '0', 0) 

-- key: settings.value.branch_name.update
-- sequence: settings.value.branch_name
UPDATE xx0100 SET DESCRIPCION = 'Sucursal Norte' where Nombre = 'Nombre Sucursales y Agencias'

-- key: settings.value.branch_name.insert
-- sequence: settings.value.branch_name
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Nombre Sucursales y Agencias', 'Sucursal Norte', '0', 0) 

-- key: settings.value.return_number.update
-- sequence: settings.value.return_number
UPDATE xx0100 SET DESCRIPCION = '25' where Nombre = 'Numero Devolucion'

-- key: settings.value.return_number.insert
-- sequence: settings.value.return_number
INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Numero Devolucion', '25', '0', 0) 

-- key: settings.long.synchronizer_name.update
UPDATE xx0100 SET DESCRIPCION = 'SincronizadorBrivel',  vr = '' where Nombre = 'Nombre Sincronizador'

-- key: settings.long.teamviewer_path.update
UPDATE xx0100 SET DESCRIPCION = 'C:\Program Files\TeamViewer\TeamViewer.exe',  vr = '' where Nombre = 'Direccion TeamViewer'

-- key: settings.long.wamp_path.update
UPDATE xx0100 SET DESCRIPCION = 'C:\Program Files\WampServer64\wamp-server-3.2.3-x6',  vr = '4\bin\wampmanager-launcher.exe' where Nombre = 'Direccion Wamp'

-- key: settings.f2_document.update
-- params: int16:5
-- sequence: settings.f2_document
update xx0100 set descripcion = ? where nombre = 'Factura Documento 1' 

-- key: settings.f2_document.insert
-- params: text:Factura Documento 1,int16:5
-- sequence: settings.f2_document
insert into xx0100 (Nombre, Descripcion) values (?, ?)

-- key: settings.key.update
UPDATE XX0100 SET DESCRIPCION = 'CLAVE' WHERE NOMBRE = 'Clave'

-- key: settings.read.by_param.notice_no_connection
-- params: text:MOSTRAR AVISO DE NO CONEXION
select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = ?

-- key: settings.read.by_param.einvoice_prefix
-- params: text:PREFIJOFE
select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = ?

-- key: settings.read.by_param.einvoice_first
-- params: text:FACTURA INICIAL FE
select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = ?

-- key: settings.read.by_param.einvoice_last
-- params: text:FACTURA FINAL FE
select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = ?

-- key: settings.read.top.void_invoices
select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = UCASE('Anula facturas')

-- key: settings.read.top.block_remote_dispatch
select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = UCASE('Bloquear Remision Remota')

-- key: settings.read.top.scale_quantity
select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = UCASE('Cantidad Bascula')

-- key: settings.read.top.credit_payment_date
select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = UCASE('Fecha Pago Credito Ventas')

-- key: settings.read.top.web_lookup
select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = UCASE('Consulta Web')

-- key: settings.read.top.tablet_orders
select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = UCASE('Comanda Tablet')

-- key: settings.read.top.open_account_numbering
select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = UCASE('Numeracion Cuentas Abiertas')

-- key: settings.read.top.promotion_voucher
select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = UCASE('Vale Promocion')

-- key: settings.read.top.branch_code
select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = UCASE('Codigo Sucursales y Agencias')

-- key: settings.read.top.branch_name
select top 1 DESCRIPCION from xx0100 WHERE UCASE(NOMBRE) = UCASE('Nombre Sucursales y Agencias')

-- key: settings.read.long.teamviewer_path
select top 1 DESCRIPCION, VR from xx0100 WHERE UCASE(NOMBRE) = UCASE('Direccion TeamViewer')

-- key: settings.read.long.wamp_path
select top 1 DESCRIPCION, VR from xx0100 WHERE UCASE(NOMBRE) = UCASE('Direccion Wamp')

-- key: settings.read.row.key
SELECT * FROM XX0100 WHERE NOMBRE = 'Clave'

-- key: settings.read.row.branch_id
SELECT * FROM XX0100 WHERE NOMBRE = 'Codigo Sucursales y Agencias'

-- key: settings.read.row.regime
SELECT * FROM XX0100 WHERE NOMBRE = 'Regimen'

-- key: settings.read.f2_document
-- sequence: settings.f2_document.first_use
select top 1 descripcion from xx0100 where nombre = 'Factura Documento 1'

-- key: settings.f2_document.insert_default
-- params: text:Factura Documento 1,int16:1
-- sequence: settings.f2_document.first_use
insert into xx0100 (Nombre, Descripcion) values (?, ?)

-- key: settings.reset.01_actividad_economica
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = 'xxxx' WHERE NOMBRE = 'Actividad Economica'

-- key: settings.reset.02_apellido_1_representante_legal
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = 'Apellido1' WHERE NOMBRE = 'Apellido 1 Representante Legal'

-- key: settings.reset.03_apellido_2_representante_legal
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = 'Apellido2' WHERE NOMBRE = 'Apellido 2 Representante Legal'

-- key: settings.reset.04_cedula_exp_representante_legal
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = 'Ciudad' WHERE NOMBRE = 'Cedula Exp Representante Legal'

-- key: settings.reset.05_cedula_representante_legal
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = 'xxx.xxx.xxx' WHERE NOMBRE = 'Cedula Representante Legal'

-- key: settings.reset.06_direccion
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = 'Direccion del establecimiento' WHERE NOMBRE = 'Direccion'

-- key: settings.reset.07_factura_final
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = '10000' WHERE NOMBRE = 'Factura Final'

-- key: settings.reset.08_factura_inicinal
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = '1' WHERE NOMBRE = 'Factura Inicinal'

-- key: settings.reset.09_factura_prefijo
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = '' WHERE NOMBRE = 'Factura Prefijo'

-- key: settings.reset.10_nombre_establecimiento
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = 'Nombre Establecimiento' WHERE NOMBRE = 'Nombre Establecimiento'

-- key: settings.reset.11_nombre_representante_legal
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = 'Nombre Representante Legal' WHERE NOMBRE = 'Nombre Representante Legal'

-- key: settings.reset.12_pie_de_factura
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = '' WHERE NOMBRE = 'Pie de Factura'

-- key: settings.reset.13_regimen
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = 'Simplificado' WHERE NOMBRE = 'Regimen'

-- key: settings.reset.14_resolucion_dian_facturacion
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = 'xxxxxxxxxxxxxxxx' WHERE NOMBRE = 'Resolucion Dian Facturacion'

-- key: settings.reset.15_resolucion_dian_fecha
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = '01/01/2000' WHERE NOMBRE = 'Resolucion Dian Fecha'

-- key: settings.reset.16_sucursal
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = 'Sucursal' WHERE NOMBRE = 'Sucursal'

-- key: settings.reset.17_telefono_1
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = 'Telefono 1' WHERE NOMBRE = 'Telefono 1'

-- key: settings.reset.18_telefono_2
-- sequence: settings.reset
UPDATE XX0100 SET DESCRIPCION = 'Telefono 2' WHERE NOMBRE = 'Telefono 2'

-- key: settings.printers.list
SELECT MID(NOMBRE,9) AS NOM, DESCRIPCION, VR FROM XX0100 WHERE NOMBRE LIKE 'IMPRIME%' ORDER BY DESCRIPCION

-- key: modules.master_rights.delete
-- sequence: modules.master_rights
DELETE FROM [Acceso-Funcion] WHERE ACCESO = 'MAESTRO'

-- key: modules.master_rights.insert
-- sequence: modules.master_rights
INSERT INTO [Acceso-Funcion] (ACCESO, IDFUNCION) SELECT 'MAESTRO' AS ACCESO, ID FROM FUNCIONES

-- key: modules.set.inventory
-- params: bool:true
UPDATE Funciones set Activa = ? where Entidad = 'Inventarios' Or Entidad = 'Acompañamientos' or Entidad = 'Recetas' or Entidad = 'Proveedores' or Entidad = 'Compras y Gastos' 

-- key: modules.set.credits
-- params: bool:true
UPDATE Funciones set Activa = ? where Entidad = 'Terceros' Or Entidad = 'Asistencia' or Entidad = 'Cuentas por Pagar' 

-- key: modules.set.delivery
-- params: bool:true
UPDATE Funciones set Activa = ? where Entidad = 'Domicilios' 

-- key: modules.set.accounting
-- params: bool:true
UPDATE Funciones set Activa = ? where Entidad = 'Contabilidad' 

-- key: modules.set.reservations
-- params: bool:true
UPDATE Funciones set Activa = ? where Entidad = 'Reservas' 

-- key: modules.set.web
-- params: bool:true
UPDATE Funciones set Activa = ? where Entidad = 'Web' 

-- key: modules.get.inventory
SELECT Activa From Funciones where Entidad = 'Inventarios' Or Entidad = 'Acompañamientos' or Entidad = 'Recetas' or Entidad = 'Proveedores' or Entidad = 'Compras y Gastos' 

-- key: modules.get.credits
SELECT Activa From Funciones where Entidad = 'Terceros' Or Entidad = 'Asistencia' or Entidad = 'Cuentas por Pagar' or Entidad = 'Clientes' 

-- key: modules.get.delivery
SELECT Activa From Funciones where Entidad = 'Domicilios' 

-- key: modules.get.accounting
SELECT Activa From Funciones where Entidad = 'Contabilidad' 

-- key: modules.get.reservations
SELECT Activa From Funciones where Entidad = 'Reservas' 

-- key: modules.get.web
SELECT Activa From Funciones where Entidad = 'Web' 

-- key: modules.enable_all
UPDATE Funciones set Activa = true 

-- key: modules.enable_column.add
-- sequence: modules.enable_column
-- fails-when-current: yes
ALTER TABLE Funciones ADD COLUMN Activa YESNO 

-- key: modules.enable_column.enable_all
-- sequence: modules.enable_column
UPDATE Funciones set Activa = true 

-- key: cleanup.comandas.delete
DELETE FROM COMANDAS WHERE NOMBREPRODUCTO <> 'Registro de Control'

-- key: cleanup.comancyg.select_min
-- sequence: cleanup.comancyg
SELECT MIN(IDCOMANDA) AS ID FROM COMANCYG

-- key: cleanup.comancyg.delete
-- sequence: cleanup.comancyg
DELETE FROM COMANCYG WHERE IDCOMANDA <> 5

-- key: cleanup.congen.select_min
-- sequence: cleanup.congen
SELECT MIN(IDCOMANDA) AS ID FROM CONGEN

-- key: cleanup.congen.delete
-- sequence: cleanup.congen
DELETE FROM CONGEN WHERE IDCOMANDA <> 5

-- key: cleanup.cxpg.select_min
-- sequence: cleanup.cxpg
SELECT MIN(IDCOMANDA) AS ID FROM CXPG

-- key: cleanup.cxpg.delete
-- sequence: cleanup.cxpg
DELETE FROM CXPG WHERE IDCOMANDA <> 5

-- key: cleanup.reservas.select_min
-- sequence: cleanup.reservas
SELECT MIN(IDCODIGO) AS ID FROM RESERVAS

-- key: cleanup.reservas.delete
-- sequence: cleanup.reservas
DELETE FROM RESERVAS WHERE IDCODIGO <> 5

-- key: cleanup.pw.select_min
-- sequence: cleanup.pw
SELECT MIN(IDTERCERO) AS ID FROM PW

-- key: cleanup.pw.delete
-- sequence: cleanup.pw
DELETE FROM PW WHERE IDTERCERO <> 5

-- key: cleanup.rvent.select_min
-- sequence: cleanup.rvent
SELECT MIN(id) AS IDm FROM RVENT

-- key: cleanup.rvent.delete
-- sequence: cleanup.rvent
DELETE FROM RVENT WHERE ID <> 5

-- key: cleanup.program.select_all
SELECT * FROM PROGRAM

-- key: cleanup.movinv.select_all
SELECT * FROM MOVINV

-- key: cleanup.inventar.select_min
-- sequence: cleanup.inventar
SELECT MIN(IDRG) AS ID FROM INVENTAR

-- key: cleanup.inventar.delete
-- sequence: cleanup.inventar
DELETE FROM INVENTAR WHERE NOMBRE <> 'ENTREGAR EFECTIVO' AND NOMBRE <> 'RECIBIR EFECTIVO' AND IDRG <> 5

-- key: cleanup.ingredientes.select_min
-- sequence: cleanup.inventar
SELECT MIN(IDRG) AS ID FROM INGREDIENTES

-- key: cleanup.ingredientes.delete
-- sequence: cleanup.inventar
DELETE FROM INGREDIENTES WHERE IDRG <> 5

-- key: cleanup.insumos.delete_long_codes
-- sequence: cleanup.inventar
DELETE FROM INSUMOS WHERE LEN(CODIGO) > 5

-- key: cleanup.productos.delete
DELETE FROM PRODUCTOS 

-- key: cleanup.entrefectivo.delete
DELETE FROM ENTREFECTIVO 

-- key: cleanup.mesas.delete
-- sequence: cleanup.mesas
DELETE FROM MESAS 

-- key: cleanup.zonas.delete
-- sequence: cleanup.mesas
DELETE FROM ZONAS 

-- key: cleanup.konta.delete
delete from konta

-- key: cleanup.rzs.delete
DELETE FROM RZS

-- key: cleanup.comancyg.delete_one
delete from comancyg where idcomanda = 5

-- key: workday.read_date
SELECT Fecha FROM Comandas WHERE NombreProducto = 'Registro de Control'

-- key: workday.control_row
Select * from Comandas where NombreProducto = 'Registro de Control'

-- key: workday.set_date.comandas
-- sequence: workday.set_date
UPDATE COMANDAS SET FECHA = #2024/03/07# 

-- key: workday.set_date.comancyg
-- sequence: workday.set_date
UPDATE COMANCYG SET FECHA = #2024/03/07# 

-- key: workday.invoices.read_first
-- sequence: workday.invoices
Select min(idfactura) as idFactura from Comandas where NombreProducto <> 'Registro de Control' and idFactura > 0 

-- key: workday.invoices.shift_comandas
-- sequence: workday.invoices
UPDATE COMANDAS SET IDFACTURA = idfactura + -100 WHERE valor <> 0 and idFactura <> 0 and nombreProducto <> 'Registro de Control' 

-- key: workday.invoices.shift_discounts
-- sequence: workday.invoices
UPDATE comancyg SET IDFACTURA = idfactura + -100 WHERE nombreProducto = 'Descuentos en Ventas' 

-- key: workday.invoices.read_range
-- sequence: workday.invoices
Select min(idfactura) as minIdFactura, max(idfactura) as maxIdFactura from Comandas where NombreProducto <> 'Registro de Control' and idFactura > 0 

-- key: workday.invoices.set_control_row
-- sequence: workday.invoices
UPDATE COMANDAS SET IDFACTURA = 21, IDPRODUCTO = 1 WHERE NOMBREPRODUCTO = 'Registro de Control'

-- key: workday.hour_table.insert_hour
-- sequence: workday.hour_table
INSERT INTO RVENT ( Concepto, NombreProducto, Valor, Fecha, Item ) SELECT 'Ventas Hora' AS Concepto, Hour(HORA) AS H, Sum(Valor) AS SumaDeValor, Fecha, 200 AS Item From congen WHERE Concepto='Ventas' GROUP BY Hour(HORA), Fecha ORDER BY Fecha;

-- key: workday.hour_table.insert_table
-- sequence: workday.hour_table
INSERT INTO RVENT ( Concepto, NombreProducto, Valor, Fecha, Item ) SELECT 'Ventas Mesa' AS Concepto, idMesa, Sum(Valor) AS SumaDeValor, Fecha, 201 AS Item From congen WHERE Concepto='Ventas' GROUP BY IdMesa, Fecha ORDER BY Fecha;

-- key: workday.hour_table.queue
-- sequence: workday.hour_table
INSERT INTO COMUNICACIONES ( Servicio, Tabla, Origen, Destino, Funcion, Enviado, Campo1,  Campo2,  Campo3,  Campo4,  Campo5,  Campo6,  Campo7,  Campo8,  Campo9,  Campo10,  Campo11,  Campo12,  Campo13,  Campo14) SELECT 2 as servicio, 7 as Tabla, '001' AS Origen, '000000000000000' as Destino, 'A' as Funcion, False, id, Concepto, Nombreproducto, Cantidad, Valor, Hora, Fecha, Item, Costo, SubTotal, Codigo, Tercero, CostoP, CostoPePs From rvent WHERE CONCEPTO = 'Ventas Hora' OR CONCEPTO = 'Ventas Mesa' ORDER BY Fecha;

-- key: workday.unify_time
update comandas set hora = '10:00:00'

-- key: workday.bowling_duration
update reservas set duracion = 12 where Nombre = 'ESPACIO OCUPADO' and duracion = 11

-- key: users.support.read
-- sequence: users.support
SELECT * FROM PW ORDER BY IDTERCERO

-- key: users.support.insert_third_party
-- sequence: users.support
Insert Into TERCEROS (IdTercero, IdDocumento, Nombre, Representante, TipoDocumento, Persona, GranContribuyente, Autorretenedor, Regimen, Direccion, Ciudad, Telefono1, Telefono2, Mail, Sangre, Comentarios, FNacimiento, FIngreso, FRetiro, Proveedor, Cliente, Empleado, Socio, Otro, SyA) VALUES(2, '5020734816-1', 'BRIVEL', 'No Definido', 'No Definido', 'No Definido', 'No', 'No', 'No Definido', 'No Definido', 'No Definido', 'Actualizado', 'No Definido', 'No Definido', '0', 'No Definido', '00:00:00', '00:00:00', '00:00:00', False, False, true, False, False, False) 

-- key: users.support.insert_user
-- sequence: users.support
Insert Into PW (IDTERCERO, IDEMPLEADO, NOMBRE, PW, DOCUMENTO, NICK, ACCESO, LABOR, LUGAR, FECHA, BASE, ACTUALIZA, DIRECCION, TELEFONO) VALUES(2, 101, 'BRIVEL', '7381', '342302391', 'BRIVEL', 'MAESTRO', 'MAESTRO', 'BRIVEL', '01/01/01', 0, ' ', 'BRIVEL', 'BRIVEL')

-- key: summary.day.delete
-- sequence: summary.day
delete from rvent where FECHA = #2024/03/07# AND not (concepto <> 'Ocupacion' AND Valor = 0)

-- key: summary.day.insert_sales
-- sequence: summary.day
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) SELECT 'Ventas', NombreProducto, sum(cantidad), sum(valor), max(hora), fecha, 1 as item, 0, sum(valor), CodigoAB, '' as tercero FROM CONGEN WHERE FECHA = #2024/03/07# AND CONCEPTO = 'Ventas' GROUP BY FECHA, NOMBREPRODUCTO, CODIGOAB

-- key: summary.day.insert_daily_total
-- sequence: summary.day
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL ) SELECT 'Venta Diaria', 'Total Ventas', sum(cantidad), sum(valor), max(hora), fecha, 1 as item, 0, sum(valor) FROM CONGEN WHERE FECHA = #2024/03/07# AND CONCEPTO = 'Ventas' GROUP BY FECHA

-- key: summary.day.insert_discounts_by_kind
-- sequence: summary.day
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) SELECT 'Descuentos en Ventas', Especie, sum(cantidad), sum(valor), max(hora), fecha, 2 as item, 0, sum(valor), '', '' as tercero FROM CONGEN WHERE FECHA = #2024/03/07# AND CONCEPTO = 'Descuentos en Ventas' GROUP BY FECHA, Especie

-- key: summary.day.insert_discounts_total
-- sequence: summary.day
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) SELECT 'Descuentos en Ventas', 'Descuentos en Ventas', sum(cantidad), sum(valor), max(hora), fecha, 2 as item, 0, sum(valor), '', '' as tercero FROM CONGEN WHERE FECHA = #2024/03/07# AND CONCEPTO = 'Descuentos en Ventas' GROUP BY FECHA

-- key: summary.day.insert_discounts_daily
-- sequence: summary.day
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) SELECT 'Descuentos en Ventas Diario', 'Descuentos en Ventas', sum(cantidad), sum(valor), max(hora), fecha, 2 as item, 0, sum(valor), '', '' as tercero FROM CONGEN WHERE FECHA = #2024/03/07# AND CONCEPTO = 'Descuentos en Ventas' GROUP BY FECHA

-- key: summary.day.insert_payments
-- sequence: summary.day
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) SELECT NombreProducto, detalle, sum(cantidad), sum(valor), max(hora), fecha, 2 as item, 0, 0, '', '' as tercero FROM CONGEN WHERE FECHA = #2024/03/07# AND CONCEPTO = 'Caja Recibido' GROUP BY FECHA, NombreProducto, detalle 

-- key: summary.day.insert_taxes
-- sequence: summary.day
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) SELECT 'Impuestos Recibidos', IMPX AS IMPUESTO, COUNT(*) AS CANTIDAD, SUM(IMPVR) AS IVA, max(hora), fecha, 47 as item, 0, SUM(CDBL(BIMP)) AS BASE, '', '' as tercero FROM CONGEN WHERE FECHA = #2024/03/07# AND CONCEPTO = 'Ventas' AND IMPX <> '' GROUP BY FECHA, IMPX ORDER BY IMPX 

-- key: summary.day.insert_transfers
-- params: date:2024/03/07
-- sequence: summary.day
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) SELECT NombreProducto, Detalle,Count(*) AS CANTIDAD, sum(valor), max(hora), fecha, 49 as item, 0, 0, '', '' as tercero FROM ConGen WHERE FECHA = ? AND CONCEPTO = 'Traslado Efectivo' GROUP BY Detalle, NombreProducto, Fecha

-- key: summary.day.insert_diners
-- sequence: summary.day
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) SELECT 'Ocupacion', 'Comensales Hoy', 2, 0, max(hora), fecha, 2 as item, 0, 0, '', '' as tercero FROM CONGEN WHERE FECHA = #2024/03/07# GROUP BY FECHA 

-- key: summary.day.read_cash_payments
-- params: text:2024/03/07
-- sequence: summary.day
Select Valor from ConGen where Especie =  'Efectivo' and Concepto = 'Caja Recibido' AND fecha = ? 

-- key: summary.day.read_cash_outgoing
-- params: text:2024/03/07
-- sequence: summary.day
Select Valor from ConGen where Especie =  'Efectivo'  and Valor >  0 and (Concepto = 'Pago Proveedores' or Concepto = 'Traslado Efectivo') AND fecha = ? 

-- key: summary.day.insert_cash
-- params: double:150000,text:2024/03/07
-- sequence: summary.day
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, FECHA, ITEM) VALUES ('Efectivo', 'Ingresos Efectivo', 1, ?, ?, 200) 

-- key: summary.day.read_day_expenses_cash
-- sequence: summary.day
Select Valor from ComanCyG where Especie =  'Efectivo' and Valor >  0 and Concepto = 'Compras y Gastos' AND NombreProducto <> 'Descuentos en Ventas'

-- key: summary.day.read_day_outgoing_cash
-- sequence: summary.day
Select Valor from ComanCyG where Especie =  'Efectivo'  and Valor <  0 and (Concepto = 'Pago Proveedores' or Concepto = 'Traslado Efectivo') 

-- key: summary.day.insert_cash_second
-- params: double:162500,text:2024/03/07
-- sequence: summary.day
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, FECHA, ITEM) VALUES ('Efectivo', 'Ingresos Efectivo', 1, ?, ?, 200) 

-- key: summary.month.delete
-- sequence: summary.month
delete from rvent where month(fecha) = 3 and year(fecha) = 2024

-- key: summary.month.insert_sales
-- sequence: summary.month
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) SELECT 'Ventas', NombreProducto, sum(cantidad), sum(valor), max(hora), fecha, 1 as item, 0, sum(valor), CodigoAB, '' as tercero FROM CONGEN WHERE MONTH(FECHA) = 3 AND YEAR(FECHA) = 2024 AND CONCEPTO = 'Ventas' GROUP BY FECHA, NOMBREPRODUCTO, CODIGOAB

-- key: summary.month.insert_daily_total
-- sequence: summary.month
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL ) SELECT 'Venta Diaria', 'Total Ventas', sum(cantidad), sum(valor), max(hora), fecha, 1 as item, 0, sum(valor) FROM CONGEN WHERE MONTH(FECHA) = 3 AND YEAR(FECHA) = 2024 AND CONCEPTO = 'Ventas' GROUP BY FECHA

-- key: summary.month.insert_discounts_by_kind
-- sequence: summary.month
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) SELECT 'Descuentos en Ventas', Especie, sum(cantidad), sum(valor), max(hora), fecha, 2 as item, 0, sum(valor), '', '' as tercero FROM CONGEN WHERE MONTH(FECHA) = 3 AND YEAR(FECHA) = 2024 AND CONCEPTO = 'Descuentos en Ventas' GROUP BY FECHA, Especie

-- key: summary.month.insert_discounts_total
-- sequence: summary.month
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) SELECT 'Descuentos en Ventas', 'Descuentos en Ventas', sum(cantidad), sum(valor), max(hora), fecha, 2 as item, 0, sum(valor), '', '' as tercero FROM CONGEN WHERE MONTH(FECHA) = 3 AND YEAR(FECHA) = 2024 AND CONCEPTO = 'Descuentos en Ventas' GROUP BY FECHA

-- key: summary.month.insert_discounts_daily
-- sequence: summary.month
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) SELECT 'Descuentos en Ventas Diario', 'Descuentos en Ventas', sum(cantidad), sum(valor), max(hora), fecha, 2 as item, 0, sum(valor), '', '' as tercero FROM CONGEN WHERE MONTH(FECHA) = 3 AND YEAR(FECHA) = 2024 AND CONCEPTO = 'Descuentos en Ventas' GROUP BY FECHA

-- key: summary.month.insert_payments
-- sequence: summary.month
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) SELECT NombreProducto, detalle, sum(cantidad), sum(valor), max(hora), fecha, 2 as item, 0, 0, '', '' as tercero FROM CONGEN WHERE MONTH(FECHA) = 3 AND YEAR(FECHA) = 2024 AND CONCEPTO = 'Caja Recibido' GROUP BY FECHA, NombreProducto, detalle 

-- key: summary.month.insert_taxes
-- sequence: summary.month
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) SELECT 'Impuestos Recibidos', IMPX AS IMPUESTO, COUNT(*) AS CANTIDAD, SUM(IMPVR) AS IVA, max(hora), fecha, 47 as item, 0, SUM(CDBL(BIMP)) AS BASE, '', '' as tercero FROM CONGEN WHERE MONTH(FECHA) = 3 AND YEAR(FECHA) = 2024 AND CONCEPTO = 'Ventas' AND IMPX <> '' GROUP BY FECHA, IMPX ORDER BY IMPX 

-- key: summary.month.insert_diners
-- sequence: summary.month
INSERT INTO RVENT (CONCEPTO, NOMBREPRODUCTO, CANTIDAD, VALOR, HORA, FECHA, ITEM, COSTO, SUBTOTAL, CODIGO, TERCERO ) SELECT 'Ocupacion', 'Comensales Hoy', 2, 0, max(hora), fecha, 2 as item, 0, 0, '', '' as tercero FROM CONGEN WHERE MONTH(FECHA) = 3 AND YEAR(FECHA) = 2024 GROUP BY FECHA 

-- key: breakdown.sales_by_area
-- sequence: breakdown.day
INSERT INTO RVENT ( Concepto, NombreProducto, Valor, CANTIDAD, Fecha, Item ) SELECT 'Ventas por Area de Preparacion', NEGOCIO, SUM(VALOR), SUM(CANTIDAD), '2024/03/07', 202 From comandas WHERE CONCEPTO = 'Ventas'GROUP BY NEGOCIO 

-- key: breakdown.sales_by_category
-- sequence: breakdown.day
INSERT INTO RVENT ( Concepto, NombreProducto, Valor, CANTIDAD, Fecha, Item ) SELECT 'Ventas por Categoria', P.CATEGORIA, SUM(VALOR), SUM(CANTIDAD), '2024/03/07', 203 FROM COMANDAS AS C INNER JOIN PRODUCTOS AS P ON P.CODIGOAB = C.CODIGOAB WHERE CONCEPTO = 'Ventas' GROUP BY P.CATEGORIA

-- key: breakdown.discounts_by_area
-- sequence: breakdown.day
INSERT INTO RVENT ( Concepto, NombreProducto, CANTIDAD, Valor, SUBTOTAL, Fecha, Item ) SELECT 'Descuento por Area', NEGOCIO, COUNT(*), SUM(VALOR - CLNG(C.BIMP) - C.IMPVR), SUM(CLNG(C.BIMP) + C.IMPVR), '2024/03/07', 67 FROM COMANDAS AS C WHERE CONCEPTO = 'Ventas' AND ISNUMERIC(C.BIMP) GROUP BY NEGOCIO; 

-- key: breakdown.discounts_by_category
-- sequence: breakdown.day
INSERT INTO RVENT ( Concepto, NombreProducto, CANTIDAD, Valor, SUBTOTAL, Fecha, Item ) SELECT 'Descuento por Categoria', CATEGORIA, COUNT(*), SUM(VALOR - CLNG(C.BIMP) - C.IMPVR), SUM(CLNG(C.BIMP) + C.IMPVR), '2024/03/07', 68 FROM COMANDAS AS C INNER JOIN PRODUCTOS AS P ON P.CODIGOAB = C.CODIGOAB WHERE ISNUMERIC(C.BIMP) GROUP BY CATEGORIA

-- key: breakdown.taxes_by_area
-- sequence: breakdown.day
INSERT INTO RVENT ( Concepto, NombreProducto, CANTIDAD, Valor, SUBTOTAL, Fecha, Item )  SELECT 'Impuestos por Area ' & C.IMPX, NEGOCIO, COUNT(*), SUM(C.IMPVR), SUM(CLNG(C.BIMP)), '2024/03/07', 67 FROM CONGEN AS C INNER JOIN PRODUCTOS AS P ON P.CODIGOAB = C.CODIGOAB WHERE CONCEPTO = 'Ventas' AND ISNUMERIC(C.BIMP) AND FECHA = #2024/03/07# GROUP BY NEGOCIO, C.IMPX; 

-- key: breakdown.taxes_by_category
-- sequence: breakdown.day
INSERT INTO RVENT (Concepto, NombreProducto, CANTIDAD, Valor, SUBTOTAL, Fecha, Item ) SELECT 'Impuesto por Categoria ' & C.IMPX, CATEGORIA, COUNT(*), SUM(C.IMPVR), SUM(CLNG(C.BIMP)), '2024/03/07', 68 FROM CONGEN AS C INNER JOIN PRODUCTOS AS P ON P.CODIGOAB = C.CODIGOAB WHERE ISNUMERIC(C.BIMP) AND FECHA = #2024/03/07# GROUP BY CATEGORIA, C.IMPX

-- key: breakdown.area_category.add_category
-- sequence: breakdown.area_category
-- fails-when-current: yes
ALTER TABLE rvent ADD COLUMN `Categoria` TEXT(50)

-- key: breakdown.area_category.add_area
-- sequence: breakdown.area_category
-- fails-when-current: yes
ALTER TABLE rvent ADD COLUMN `Area` TEXT(50) 

-- key: breakdown.area_category.fill
-- sequence: breakdown.area_category
UPDATE RVENT AS R INNER JOIN PRODUCTOS AS P ON P.CODIGOAB = R.CODIGO SET AREA = P.NEGOCIO, R.CATEGORIA = P.CATEGORIA WHERE R.CONCEPTO = 'Ventas'

-- key: breakdown.subtotals.read_sales
-- sequence: breakdown.subtotals
select NombreProducto, sum(BImp) as total, Fecha from congen where Concepto = 'Ventas' group by NombreProducto, Fecha  

-- key: breakdown.subtotals.update_sales
-- params: date:2024/03/07,text:Pan
-- sequence: breakdown.subtotals
update Rvent set SubTotal = '10000' where Fecha = ? AND NombreProducto = ? AND Concepto = 'Ventas' 

-- key: breakdown.subtotals.read_purchases
-- sequence: breakdown.subtotals
select NombreProducto, sum(Valor - impVr) as total, Fecha from congen where Concepto = 'Compras y Gastos' group by NombreProducto, Fecha  

-- key: breakdown.subtotals.update_purchases
-- params: date:2024/03/07,text:GAS NATURAL
-- sequence: breakdown.subtotals
update Rvent set SubTotal = '42000' where Fecha = ? AND NombreProducto = ? AND Concepto = 'Compras y Gastos' 

-- key: breakdown.table_from_invoice
UPDATE CONGEN SET IDMESA = IDFACTURA WHERE CONCEPTO = 'Ventas' OR CONCEPTO = 'Caja Recibido' 

-- key: corrections.exempt_zero
UPDATE CONGEN SET IMPVR = 0,  BIMP = 0 WHERE IMPX = 'Exento'

-- key: corrections.price_list
update congen as c inner join productos as p on p.CodigoAB = c.CodigoAB set listaprecio = iif(valor = precio1, 1, 0) 

-- key: corrections.remove_courtesies
delete from comandas where especie = 'Cortesia' and concepto = 'Caja Recibido'

-- key: corrections.taxes.untaxed_regime
UPDATE CONGEN SET BIMP = VALOR, IMPVR = 0 WHERE CONCEPTO = 'Ventas' 

-- key: corrections.taxes.read_invoices
-- sequence: corrections.taxes
SELECT IdFactura from congen where (Concepto = 'Ventas' or Concepto = 'Caja Recibido' or Concepto = 'Descuentos en Ventas')  GROUP BY IDFACTURA ORDER by CLNG(IdFactura)

-- key: corrections.taxes.read_lines
-- sequence: corrections.taxes
Select SUM(cantidad) AS CANT, SUM(valor) AS VAL, nombreproducto, sum(impVr) as ValorImpuesto from ConGen where idfactura = '101' AND CONCEPTO = 'Ventas' GROUP BY NOMBREPRODUCTO

-- key: corrections.taxes.read_taxes
-- sequence: corrections.taxes
SELECT IMPX AS IMPUESTO, SUM(CLNG(IIF(ISNUMERIC(BIMP),BIMP,0))) AS BASE, SUM(IMPVR) AS IVA From ConGen WHERE IMPX <> '' AND CONCEPTO = 'Ventas' AND ESTADO = 'Cancelado' AND IDFACTURA = '101' GROUP BY IMPX;

-- key: corrections.taxes.read_discount
-- sequence: corrections.taxes
SELECT abs(Valor) as precio  FROM Congen WHERE NombreProducto = 'Descuentos en Ventas' AND idfactura = '101'  

-- key: corrections.taxes.update_base
-- sequence: corrections.taxes
UPDATE CONGEN SET BIMP = FORMAT((VALOR * 0.90000) * 100/108, '#') where (Concepto = 'Ventas') AND IdFactura = '101'

-- key: corrections.taxes.update_tax
-- sequence: corrections.taxes
UPDATE CONGEN SET IMPVR = FORMAT( (VALOR * 0.90000) - BIMP, '#') where (Concepto = 'Ventas') AND IdFactura = '101'

-- key: corrections.remove_day.delete_ledger
-- params: text:2024/03/07
-- sequence: corrections.remove_day
delete from congen where fecha = ? 

-- key: corrections.remove_day.delete_summary
-- params: text:2024/03/07
-- sequence: corrections.remove_day
delete from rvent where fecha = ? 

-- key: corrections.remove_day.read_previous
-- params: text:2024/03/07
-- sequence: corrections.remove_day
select max(fecha) as f from congen where fecha < ? 

-- key: corrections.remove_day.read_invoices
-- sequence: corrections.remove_day
SELECT IDFACTURA, FECHA From congen WHERE (CONCEPTO = 'Caja Recibido') AND Valor <> 0 AND FECHA >= #2024/03/06#  GROUP BY IDFACTURA, FECHA ORDER BY FECHA, IDFACTURA 

-- key: corrections.remove_day.renumber
-- sequence: corrections.remove_day
UPDATE CONGEN SET IDFACTURA = IDFACTURA + -10 WHERE ISNUMERIC(IDFACTURA) AND (FECHA >= #2024/03/08#) AND (CDBL(IDFACTURA) >= 121) AND (CONCEPTO = 'Caja Recibido' OR CONCEPTO = 'Ventas') AND NOT ISNULL(IDFACTURA) 

-- key: pruning.history.congen
-- sequence: pruning.history
DELETE FROM CONGEN WHERE FECHA <= #2023/12/31#

-- key: pruning.history.rvent
-- sequence: pruning.history
DELETE FROM RVENT WHERE FECHA <= #2023/12/31#

-- key: pruning.history.movinv
-- sequence: pruning.history
DELETE FROM MOVINV WHERE FECHA <= #2023/12/31#

-- key: pruning.history.movinv2
-- sequence: pruning.history
DELETE FROM MOVINV2 WHERE FECHA <= #2023/12/31#

-- key: pruning.history.konta
-- sequence: pruning.history
DELETE FROM KONTA WHERE FECHA <= #2023/12/31#

-- key: pruning.history.correcciones
-- sequence: pruning.history
DELETE FROM CORRECCIONES WHERE FECHA <= #2023/12/31#

-- key: pruning.duplicates.terceros.create_work
-- sequence: pruning.duplicates
SELECT * INTO nTerceros FROM terceros WHERE 1=0

-- key: pruning.duplicates.terceros.fill_work
-- sequence: pruning.duplicates
INSERT INTO nTerceros (IdTercero, IdDocumento, Nombre, Representante, TipoDocumento, Persona, GranContribuyente, Autorretenedor, Regimen, Direccion, Ciudad, Telefono1, Telefono2, Mail, Sangre, Comentarios, FNacimiento, FIngreso, FRetiro, Proveedor, Cliente, Empleado, Socio, Otro, SyA, IdCliente, Actividad, Retefuente, sReteICA, nReteICA, Cupo) SELECT min(IdTercero), IdDocumento, Nombre, Representante, TipoDocumento, Persona, GranContribuyente, Autorretenedor, Regimen, Direccion, Ciudad, Telefono1, Telefono2, Mail, Sangre, Comentarios, FNacimiento, FIngreso, FRetiro, Proveedor, Cliente, Empleado, Socio, Otro, SyA, IdCliente, Actividad, Retefuente, sReteICA, nReteICA, Cupo From terceros GROUP BY IdDocumento, Nombre, Representante, TipoDocumento, Persona, GranContribuyente, Autorretenedor, Regimen, Direccion, Ciudad, Telefono1, Telefono2, Mail, Sangre, Comentarios, FNacimiento, FIngreso, FRetiro, Proveedor, Cliente, Empleado, Socio, Otro, SyA, IdCliente, Actividad, Retefuente, sReteICA, nReteICA, Cupo 

-- key: pruning.duplicates.terceros.drop
-- sequence: pruning.duplicates
DROP TABLE  terceros

-- key: pruning.duplicates.terceros.recreate
-- sequence: pruning.duplicates
SELECT * INTO terceros FROM nterceros WHERE 1=0

-- key: pruning.duplicates.terceros.copy_back
-- sequence: pruning.duplicates
INSERT INTO terceros SELECT * From nterceros 

-- key: pruning.duplicates.terceros.drop_work
-- sequence: pruning.duplicates
DROP TABLE  nterceros

-- key: pruning.duplicates.rvent.create_work
-- sequence: pruning.duplicates
SELECT * INTO nRvent FROM rvent WHERE 1=0

-- key: pruning.duplicates.rvent.fill_work
-- sequence: pruning.duplicates
INSERT INTO nRvent (Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item, Costo, SubTotal, Codigo, Tercero) SELECT RVENT.Concepto, RVENT.NombreProducto, Max(RVENT.Cantidad) AS MáxDeCantidad, Max(RVENT.Valor) AS MáxDeValor, MAX(RVENT.Hora), RVENT.Fecha, RVENT.Item, Max(RVENT.Costo) AS MáxDeCosto, Max(RVENT.SubTotal) AS MáxDeSubTotal, RVENT.Codigo, RVENT.Tercero From rvent GROUP BY RVENT.Concepto, RVENT.NombreProducto, RVENT.Fecha, RVENT.Item, RVENT.Codigo, RVENT.Tercero ORDER BY MAX(ID)

-- key: pruning.duplicates.rvent.drop
-- sequence: pruning.duplicates
DROP TABLE  RVENT

-- key: pruning.duplicates.rvent.recreate
-- sequence: pruning.duplicates
SELECT * INTO Rvent FROM nRvent WHERE 1=0

-- key: pruning.duplicates.rvent.copy_back
-- sequence: pruning.duplicates
INSERT INTO Rvent SELECT * From nRvent 

-- key: pruning.duplicates.rvent.drop_work
-- sequence: pruning.duplicates
DROP TABLE  nRVENT

-- key: pruning.duplicates.movinv.create_work
-- sequence: pruning.duplicates
-- fails-when-current: maybe
SELECT * INTO nMovInv FROM rMovInv WHERE 1=0

-- key: pruning.duplicates.movinv.fill_work
-- sequence: pruning.duplicates
INSERT INTO nMovInv (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Control, Costo, Unidad, Antecedente, Confirmado, idtercero, SyA, NumeroRR) SELECT Codigo, Nombre, Concepto, Item, max(Hora), Fecha, max(Cantidad), Detalle, Usuario, Control, max(Costo), Unidad, Antecedente, Confirmado, idtercero, SyA, NumeroRR From movinv GROUP BY Codigo, Nombre, Concepto, Item, format(Hora, 'HH:mm'), Fecha, Detalle, Usuario, Control, Unidad, Antecedente, Confirmado, idtercero, SyA, NumeroRR ORDER BY MAX(ID)

-- key: pruning.duplicates.movinv.drop
-- sequence: pruning.duplicates
-- fails-when-current: maybe
DROP TABLE  rMovInv

-- key: pruning.duplicates.movinv.recreate
-- sequence: pruning.duplicates
SELECT * INTO rMovInv FROM nMovInv WHERE 1=0

-- key: pruning.duplicates.movinv.copy_back
-- sequence: pruning.duplicates
INSERT INTO rMovInv SELECT * From nMovInv 

-- key: pruning.duplicates.movinv.drop_work
-- sequence: pruning.duplicates
DROP TABLE  nMovInv

-- key: inventory.costs.read_item
-- params: text:123
SELECT * FROM INSUMOS AS I WHERE i.codigo = ?

-- key: inventory.costs.recipe_lines
SELECT I.CODIGO, (R.CANTIDAD / I.CANTIDAD) AS NUM, I.COSTO, I.INVENTARIO, I.CANTIDAD, I.MEDIDA, I.NOMBRE  FROM INSUMOS AS I INNER JOIN RZS AS R ON I.CODIGO = R.IDINSUMO WHERE R.IDProducto = '123' AND R.TIPO = 'FIJO'

-- key: inventory.costs.sub_recipe
SELECT PRODUCTO FROM RZS WHERE IDPRODUCTO = '456'

-- key: inventory.costs.update.abs
-- sequence: inventory.costs.update
update insumos set costo = abs(costo)

-- key: inventory.costs.update.summary_codes
-- sequence: inventory.costs.update
update rvent as r inner join insumos as i on i.Nombre = r.NombreProducto set r.Codigo = i.Codigo

-- key: inventory.costs.update.read_final_costs
-- sequence: inventory.costs.update
select * from COSTOFINALINSUMOS 

-- key: inventory.costs.update.set_final_cost
-- params: double:2500.5
-- sequence: inventory.costs.update
update insumos set costo = ? where Codigo = '123'

-- key: inventory.costs.update.read_children
-- sequence: inventory.costs.update
SELECT I.CODIGO, I.PADRE, I.CANTIDAD FROM INSUMOS as I WHERE  I.PADRE <> I.CODIGO

-- key: inventory.costs.update.set_parent_cost
-- params: double:1250
-- sequence: inventory.costs.update
update insumos set costo = ? where Codigo = '100'

-- key: inventory.costs.update.read_recipe_products
-- sequence: inventory.costs.update
select idProducto as Codigo from rzs group by idProducto

-- key: inventory.costs.update.set_recipe_cost
-- params: double:3200
-- sequence: inventory.costs.update
update insumos set costo = ? / cantidad where Codigo = '456'

-- key: inventory.costs.update.summary_costs
-- sequence: inventory.costs.update
update rvent as r inner join insumos as i on i.Nombre = r.NombreProducto set r.Costo = i.Costo where Concepto = 'Ventas'

-- key: inventory.balance.day_delete
-- sequence: inventory.balance.day
delete from movinv where (concepto = 'Producto Vendido' or concepto = 'Producto Preparado para la Venta') and fecha = #2024/03/07#

-- key: inventory.balance.day_read
-- sequence: inventory.balance.day
Select * from Rvent AS R INNER JOIN INSUMOS AS I ON I.CODIGO = R.CODIGO where (R.Concepto = 'Ventas' OR R.Concepto like 'Cortesia%') and len(R.codigo) > 0 and fecha = #2024/03/07# order by r.Codigo

-- key: inventory.balance.register_sold
-- params: int32:123,text:Pan,text:Producto Vendido 2024/03/07
-- sequence: inventory.balance.day
INSERT INTO movinv (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, NumeroRR, COSTO) VALUES (?, ?, 'Producto Vendido', 3, '14:05:09', '2024/03/07', '2', ?, 'Sistema Brivel', 'Unidad', '', '0', '0', '0') 

-- key: inventory.balance.register_consumed
-- params: int32:456,text:Harina,text:Insumo de Pan 2024/03/07
-- sequence: inventory.balance.day
INSERT INTO movinv (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, NumeroRR, COSTO) VALUES (?, ?, 'Producto Preparado para la Venta', 4, '14:05:09', '2024/03/07', '0.5', ?, 'Sistema Brivel', 'Kilo', '', '0', '0', '0') 

-- key: inventory.balance.register_courtesy
-- params: int32:123,text:Pan,text:Producto Vendido 2024/03/07
INSERT INTO movinv (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, NumeroRR, COSTO) VALUES (?, ?, 'Producto Cortesia', 3, '14:05:09', '2024/03/07', '1', ?, 'Sistema Brivel', 'Unidad', '', '0', '0', '0') 

-- key: inventory.balance.register_courtesy_consumed
-- params: int32:456,text:Harina,text:Insumo de Pan 2024/03/07
INSERT INTO movinv (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, NumeroRR, COSTO) VALUES (?, ?, ' Cortesia', 4, '14:05:09', '2024/03/07', '0.5', ?, 'Sistema Brivel', 'Kilo', '', '0', '0', '0') 

-- key: inventory.balance.register_with_control
-- params: int32:123,text:Pan,text:Compra proveedor
INSERT INTO movinv (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, NumeroRR, Control, COSTO) VALUES (?, ?, 'Compra', 1, '14:05:09', '2024/03/07', '10', ?, 'Sistema Brivel', 'Unidad', '2', '0', '0', '7', '1250') 

-- key: inventory.balance.read_days
-- params: date:2019/11/01
select fecha from rvent where fecha >= ? and Concepto = 'Ventas' group by fecha 

-- key: inventory.balance.fix_balances.create_aux
-- sequence: inventory.balance.fix_balances
CREATE TABLE AUX (CODIGO LONG, NOMBRE TEXT(200), SALDO DOUBLE, U_FECHA TEXT(10))

-- key: inventory.balance.fix_balances.fill_last_count
-- sequence: inventory.balance.fix_balances
INSERT INTO AUX SELECT * FROM UltimoRegistroInventario

-- key: inventory.balance.fix_balances.update_last_count
-- sequence: inventory.balance.fix_balances
UPDATE INSUMOS AS I INNER JOIN AUX AS A ON CSTR(A.CODIGO) = I.CODIGO SET I.UINVF = A.U_FECHA, I.UINVC = A.SALDO

-- key: inventory.balance.fix_balances.drop_aux
-- sequence: inventory.balance.fix_balances
DROP TABLE AUX

-- key: inventory.balance.fix_balances.create_aux_balance
-- sequence: inventory.balance.fix_balances
CREATE TABLE AUX (CODIGO LONG, SALDO DOUBLE)

-- key: inventory.balance.fix_balances.reset_balance
-- sequence: inventory.balance.fix_balances
UPDATE INSUMOS SET CANTKAL = UINVC

-- key: inventory.balance.fix_balances.fill_closing
-- params: text:
-- sequence: inventory.balance.fix_balances
INSERT INTO AUX SELECT CODIGO, SALDO FROM SaldoInsumosUltimoCierre

-- key: inventory.balance.fix_balances.update_closing
-- sequence: inventory.balance.fix_balances
UPDATE INSUMOS AS I INNER JOIN AUX AS A ON CSTR(A.CODIGO) = I.CODIGO SET I.CANTKAL = A.SALDO

-- key: inventory.balance.fix_balances.drop_aux_balance
-- sequence: inventory.balance.fix_balances
DROP TABLE AUX

-- key: inventory.moves.reset_items
UPDATE INSUMOS SET CANTKAL = 0, UINVC = 0, UINVF = '2001/01/01'

-- key: inventory.moves.compact.create_today
-- sequence: inventory.moves.compact
-- fails-when-current: yes
SELECT * INTO MovInvHoy FROM MovInv WHERE 1=0

-- key: inventory.moves.compact.create_work
-- sequence: inventory.moves.compact
-- fails-when-current: maybe
SELECT * INTO rMovInv FROM MovInv WHERE 1=0

-- key: inventory.moves.compact.read_cutoff
-- sequence: inventory.moves.compact
SELECT max(fecha) as ff from rMovInv 

-- key: inventory.moves.compact.merge
-- params: text:2001/01/01
-- sequence: inventory.moves.compact
insert into rMovInv (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Control, Costo, Unidad, Antecedente, Confirmado, idtercero, SyA, NumeroRR) select Codigo, Nombre, Concepto, Item, max(Hora), Fecha, sum(Cantidad), Concepto, Usuario, Control, sum(Costo), Unidad, Antecedente, Confirmado, idtercero, SyA, NumeroRR From movinv where fecha > ? group by Codigo, Nombre, Concepto, Item, Fecha, Usuario, Control, Unidad, Antecedente, Confirmado, idtercero, SyA, NumeroRR

-- key: inventory.moves.compact.create_copy
-- sequence: inventory.moves.compact
-- fails-when-current: yes
SELECT * INTO MovInv2 FROM MovInv WHERE 1=0

-- key: inventory.moves.compact.fill_copy
-- sequence: inventory.moves.compact
INSERT INTO movinv2 SELECT * FROM movinv ORDER BY ID

-- key: inventory.moves.compact.clear
-- sequence: inventory.moves.compact
DELETE FROM movinv

-- key: inventory.moves.compact.copy_back
-- sequence: inventory.moves.compact
INSERT INTO movinv SELECT * FROM rmovinv ORDER BY ID

-- key: inventory.moves.compact.drop_work
-- sequence: inventory.moves.compact
drop table rmovinv

-- key: inventory.moves.purchase_costs.from_summary
-- sequence: inventory.moves.purchase_costs
UPDATE MOVINV AS M INNER JOIN RVENT AS R ON R.CODIGO = M.CODIGO Set m.costo = Abs(R.valor / R.Cantidad) WHERE m.CONCEPTO = 'Compra' AND R.CONCEPTO = 'Compras y Gastos' AND M.FECHA = R.FECHA

-- key: inventory.moves.purchase_costs.clear_costed
-- sequence: inventory.moves.purchase_costs
Update movInv as m inner join insumos as i on i.codigo = m.codigo set m.costo = 0 where i.costo <> 0 

-- key: inventory.moves.purchase_costs.read_purchases
-- sequence: inventory.moves.purchase_costs
select * from rvent where concepto = 'Compras y Gastos' order by fecha

-- key: inventory.moves.purchase_costs.set_later
-- params: double:1250,text:2024/03/07,text:123
-- sequence: inventory.moves.purchase_costs
Update movInv as m set m.costo = abs(?) where fecha >= ? and codigo = ? 

-- key: inventory.moves.purchase_costs.set_earlier
-- params: double:1250,text:2024/03/07,text:123
-- sequence: inventory.moves.purchase_costs
Update movInv as m set m.costo = abs(?) where fecha < ? and codigo = ? and m.costo = 0 

-- key: inventory.moves.side_dishes.delete_old
-- params: date:2024/01/07
-- sequence: inventory.moves.side_dishes
DELETE FROM MOVINV WHERE FECHA < ? 

-- key: inventory.moves.side_dishes.negate
-- sequence: inventory.moves.side_dishes
update movinv set cantidad = iif(cantidad < 0, cantidad, cantidad * -1 ) where Concepto = 'Consumo Acompañamiento' 

-- key: queue.request.open_table
Comunicaciones

-- key: queue.data_row.example
INSERT INTO comunicaciones (Servicio, Tabla, Origen, Destino, Funcion , Campo1, Campo2, Campo3, Campo4, Campo5) VALUES (2, 1, 'CLAVE001', '000000000000000', 'A','13','Pan','2500.5',1,'07/03/2026') 

-- key: queue.data_row.encodings
INSERT INTO comunicaciones (Servicio, Tabla, Origen, Destino, Funcion , Campo1, Campo2, Campo3, Campo4, Campo5, Campo6, Campo7, Campo8, Campo9) VALUES (2, 12, 'CLAVE001', '000000000000000', 'A','14','O''Brien','','0.75','14:05:09',0,'','31/12/2025','123') 

-- key: queue.resend
UPDATE COMUNICACIONES SET ENVIADO = FALSE ,origen = 'CLAVE001' 

-- key: queue.clear
delete from comunicaciones

-- key: uploads.rvent
select Id, Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item, Costo, SubTotal, Codigo, Tercero, CostoP, CostoPePs, Categoria, Area from rvent where fecha >= #2026/01/31#

-- key: uploads.cxpg
select * from cxpg

-- key: uploads.movinv
select * from movinv

-- key: uploads.congen
SELECT IdComanda, IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, ok, idproducto, detalle, detalle1, Detalle2, [Imp], TDC, TDM, CodigoAB, Impx, BImp, ImpVr, Tercero, Usuario, CodigoC, CantidadRegistro, MedidaRegistro, Documento, Referido FROM CONGEN WHERE FECHA >= #2026/01/31#

-- key: uploads.program
select * from program where fecha >= #2026/01/31#

-- key: uploads.terceros
select * from terceros

-- key: uploads.reservas
select * from reservas where [fecha Reserva] >= #2026/01/31# 

-- key: uploads.pw
select * from PW

-- key: uploads.comandas
select * from comandas 

-- key: uploads.comancyg
select * from comanCyG 

-- key: uploads.order_history
-- params: text:2026/01/31
SELECT IdComanda, IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Fecha, Hora, Mesero, Nick, Especie, Estado, IdFactura, Concepto, ok, despCoc, desp, idproducto, Detalle, Detalle1, Detalle2, Tdc, Tdm, Negocio, Tin, ImprCoc, ImprM, Impx, BImp, ImpVr, Tercero, CodigoC, idComandServer, EstadoServer, Documento, Referido, Puesto, listaPrecio, caja, ClienteNombre, ClienteTelefono, ClienteDireccion, ClienteEmail  FROM COMANDAHISTORICA WHERE fecha  >= ? 

-- key: uploads.closing_balances
-- params: text:%
SELECT * FROM SaldoInsumosUltimoCierre

-- key: uploads.corrections
select * from correcciones where Concepto = 'Comanda Borrada'

-- key: uploads.konta
-- params: date:2026/01/31
select * from konta 

-- key: uploads.catalogue.insumos
-- sequence: uploads.catalogue
SELECT * FROM INSUMOS WHERE inventario >= 0 

-- key: uploads.catalogue.productos
-- sequence: uploads.catalogue
SELECT * FROM productos

-- key: uploads.catalogue.rzs
-- sequence: uploads.catalogue
SELECT * FROM Rzs

-- key: uploads.all_branches.branches
-- sequence: uploads.all_branches
SELECT IDSYA FROM SUCYAGEN

-- key: uploads.all_branches.insumos
-- sequence: uploads.all_branches
SELECT * FROM INSUMOS 

-- key: uploads.all_branches.productos
-- sequence: uploads.all_branches
SELECT * FROM productos

-- key: uploads.all_branches.rzs
-- sequence: uploads.all_branches
SELECT * FROM Rzs

-- key: branches.list
-- params: text:CLAVE
select * from SucYAgen where idCliente = ? 

-- key: upgrade.general.step01.terceros_add_cupo
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE Terceros ADD COLUMN `Cupo` SINGLE 

-- key: upgrade.general.step02.terceros_add_departamento
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE Terceros ADD COLUMN `Departamento` Varchar(250) 

-- key: upgrade.general.step03.comandas_alter_cantidad
-- sequence: upgrade.general
ALTER TABLE comandas ALTER COLUMN `Cantidad` SINGLE 

-- key: upgrade.general.step04.comandas_add_puesto
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comandas ADD COLUMN `Puesto` SINGLE 

-- key: upgrade.general.step05.comandas_add_listaprecio
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comandas ADD COLUMN `listaPrecio` SINGLE 

-- key: upgrade.general.step06.comandas_add_caja
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comandas ADD COLUMN `caja` SINGLE 

-- key: upgrade.general.step07.comandas_add_numeracion
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comandas ADD COLUMN `numeracion` SINGLE default 0 

-- key: upgrade.general.step08.update_comandas
-- sequence: upgrade.general
update comandas set numeracion = 0 where not isnumeric(numeracion) 

-- key: upgrade.general.step09.congen_add_numeracion
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE ConGen ADD COLUMN `numeracion` SINGLE default 0 

-- key: upgrade.general.step10.update_congen
-- sequence: upgrade.general
update ConGen set numeracion = 0 where not isnumeric(numeracion) 

-- key: upgrade.general.step11.comandas_add_clientenombre
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comandas ADD COLUMN `ClienteNombre` Varchar(250) 

-- key: upgrade.general.step12.comandas_add_clientetelefono
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comandas ADD COLUMN `ClienteTelefono` Varchar(50) 

-- key: upgrade.general.step13.comandas_add_clientedireccion
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comandas ADD COLUMN `ClienteDireccion` Varchar(250) 

-- key: upgrade.general.step14.comandas_add_clienteemail
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comandas ADD COLUMN `ClienteEmail` Varchar(100) 

-- key: upgrade.general.step15.comandas_add_documentovendedor
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comandas ADD COLUMN `DocumentoVendedor` Varchar(100) 

-- key: upgrade.general.step16.comandas_add_propina
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comandas ADD COLUMN `Propina` SINGLE 

-- key: upgrade.general.step17.comandas_alter_clientedireccion
-- sequence: upgrade.general
ALTER TABLE comandas ALTER COLUMN `ClienteDireccion` Varchar(250) 

-- key: upgrade.general.step18.acompanamientos_alter_nombreproducto
-- sequence: upgrade.general
ALTER TABLE Acompanamientos ALTER COLUMN `NombreProducto` Varchar(250) 

-- key: upgrade.general.step19.acompanamientos_alter_acompanamiento
-- sequence: upgrade.general
ALTER TABLE Acompanamientos ALTER COLUMN `Acompanamiento` Varchar(250) 

-- key: upgrade.general.step20.update_comandas
-- sequence: upgrade.general
update Comandas as c inner join Terceros as t on cstr(t.IdTercero) = c.Tercero set c.Documento = t.IdDocumento, c.ClienteNombre = t.Nombre, c.ClienteTelefono = t.Telefono1, c.ClienteEmail = t.Mail, c.ClienteDireccion = t.Direccion 

-- key: upgrade.general.step21.update_comandas
-- sequence: upgrade.general
UPDATE COMANDAS SET BIMP = '0' WHERE ISNUMERIC(BImp) = FALSE 

-- key: upgrade.general.step22.comandas_alter_bimp
-- sequence: upgrade.general
ALTER TABLE comandas ALTER COLUMN `BImp` SINGLE 

-- key: upgrade.general.step23.create_comandahistorica
-- sequence: upgrade.general
-- fails-when-current: yes
SELECT * INTO ComandaHistorica FROM Comandas WHERE 1=0

-- key: upgrade.general.step24.puab_add_img
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE PUAB ADD COLUMN `Img` INTEGER 

-- key: upgrade.general.step25.productos_add_nopropina
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE PRODUCTOS ADD COLUMN `NoPropina` YesNo 

-- key: upgrade.general.step26.productos_add_descripcion
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE PRODUCTOS ADD COLUMN `Descripcion` Varchar(250) 

-- key: upgrade.general.step27.insumos_drop_idsya
-- sequence: upgrade.general
-- fails-when-current: yes
alter table insumos drop column idSyA 

-- key: upgrade.general.step28.konta_alter_codigo
-- sequence: upgrade.general
ALTER TABLE Konta ALTER COLUMN `Codigo` Varchar(20) 

-- key: upgrade.general.step29.konta_add_cantidad
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE konta ADD COLUMN `Cantidad` SINGLE 

-- key: upgrade.general.step30.konta_add_codigoab
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE konta ADD COLUMN `CodigoAB` Varchar(20) 

-- key: upgrade.general.step31.comancyg_alter_imp
-- sequence: upgrade.general
ALTER TABLE comanCyG ALTER COLUMN `imp` SINGLE 

-- key: upgrade.general.step32.comancyg_add_descuento
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comanCyG ADD COLUMN `Descuento` SINGLE 

-- key: upgrade.general.step33.comancyg_add_valortotal
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comanCyG ADD COLUMN `ValorTotal` SINGLE 

-- key: upgrade.general.step34.comancyg_add_documento
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comanCyG ADD COLUMN `Documento` VARCHAR(50) 

-- key: upgrade.general.step35.comandas_add_documento
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comandas ADD COLUMN `Documento` VARCHAR(50) 

-- key: upgrade.general.step36.congen_add_documento
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE congen ADD COLUMN `Documento` VARCHAR(50) 

-- key: upgrade.general.step37.congen_alter_valor
-- sequence: upgrade.general
ALTER TABLE congen ALTER COLUMN `Valor` SINGLE 

-- key: upgrade.general.step38.comancyg_add_referido
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comanCyG ADD COLUMN `Referido` VARCHAR(50) 

-- key: upgrade.general.step39.comandas_add_referido
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comandas ADD COLUMN `Referido` VARCHAR(50) 

-- key: upgrade.general.step40.congen_add_referido
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE congen ADD COLUMN `Referido` VARCHAR(50) 

-- key: upgrade.general.step41.update_congen
-- sequence: upgrade.general
UPDATE CONGEN SET CODIGOC = '143010001' WHERE cODIGOC = '620501001'

-- key: upgrade.general.step42.update_comancyg
-- sequence: upgrade.general
UPDATE COMANCYG SET CODIGOC = '143010001' WHERE cODIGOC = '620501001'

-- key: upgrade.general.step43.update_congen
-- sequence: upgrade.general
UPDATE CONGEN SET CODIGOC = '132505001' WHERE Concepto = 'Traslado Efectivo'

-- key: upgrade.general.step44.update_comancyg
-- sequence: upgrade.general
UPDATE COMANCYG SET CODIGOC = '132505001' WHERE Concepto = 'Traslado Efectivo'

-- key: upgrade.general.step45.congen_drop_rangonumeracionfe
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE ConGen DROP COLUMN `rangoNumeracionFE` 

-- key: upgrade.general.step46.congen_drop_consecutivodocumentofe
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE ConGen DROP COLUMN `consecutivoDocumentoFE` SINGLE 

-- key: upgrade.general.step47.congen_drop_consecutivonotacreditofe
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE ConGen DROP COLUMN `consecutivoNotaCreditoFE` SINGLE 

-- key: upgrade.general.step48.congen_add_listaprecio
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE ConGen ADD COLUMN `listaPrecio` SINGLE 

-- key: upgrade.general.step49.congen_add_caja
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE ConGen ADD COLUMN `caja` SINGLE 

-- key: upgrade.general.step50.correcciones_add_detalle
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE Correcciones ADD COLUMN `Detalle` VARCHAR(255) 

-- key: upgrade.general.step51.correcciones_alter_cantidad
-- sequence: upgrade.general
ALTER TABLE Correcciones ALTER COLUMN `Cantidad` SINGLE 

-- key: upgrade.general.step52.reservas_add_responsable
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE Reservas ADD COLUMN `Responsable` VARCHAR(250) 

-- key: upgrade.general.step53.reservas_add_email
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE Reservas ADD COLUMN `email` VARCHAR(250) 

-- key: upgrade.general.step54.reservas_add_idreservaweb
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE Reservas ADD COLUMN `idReservaWeb` VARCHAR(20) 

-- key: upgrade.general.step55.reservas_add_idpago
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE Reservas ADD COLUMN `idPago` VARCHAR(20) 

-- key: upgrade.general.step56.create_ordencompra
-- sequence: upgrade.general
-- fails-when-current: yes
SELECT id, Codigo, Nombre, '' as Referencia, Cantidad as Saldo, cantidad as stockMin, cantidad as stockMax, cantidad as Compra, cantidad as Valor, Unidad, Fecha, Hora, Detalle as Responsable, Item as Documento, detalle as inventario  INTO OrdenCompra FROM MovInv WHERE 1=0

-- key: upgrade.general.step57.rvent_add_caja
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE Rvent ADD COLUMN `caja` SINGLE 

-- key: upgrade.general.step58.rvent_alter_valor
-- sequence: upgrade.general
ALTER TABLE RVENT ALTER COLUMN `Valor` SINGLE 

-- key: upgrade.general.step59.campo001
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo1` Varchar(250) 

-- key: upgrade.general.step59.campo002
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo2` Varchar(250) 

-- key: upgrade.general.step59.campo003
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo3` Varchar(250) 

-- key: upgrade.general.step59.campo004
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo4` Varchar(250) 

-- key: upgrade.general.step59.campo005
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo5` Varchar(250) 

-- key: upgrade.general.step59.campo006
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo6` Varchar(250) 

-- key: upgrade.general.step59.campo007
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo7` Varchar(250) 

-- key: upgrade.general.step59.campo008
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo8` Varchar(250) 

-- key: upgrade.general.step59.campo009
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo9` Varchar(250) 

-- key: upgrade.general.step59.campo010
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo10` Varchar(250) 

-- key: upgrade.general.step59.campo011
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo11` Varchar(250) 

-- key: upgrade.general.step59.campo012
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo12` Varchar(250) 

-- key: upgrade.general.step59.campo013
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo13` Varchar(250) 

-- key: upgrade.general.step59.campo014
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo14` Varchar(250) 

-- key: upgrade.general.step59.campo015
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo15` Varchar(250) 

-- key: upgrade.general.step59.campo016
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo16` Varchar(250) 

-- key: upgrade.general.step59.campo017
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo17` Varchar(250) 

-- key: upgrade.general.step59.campo018
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo18` Varchar(250) 

-- key: upgrade.general.step59.campo019
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo19` Varchar(250) 

-- key: upgrade.general.step59.campo020
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo20` Varchar(250) 

-- key: upgrade.general.step59.campo021
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo21` Varchar(250) 

-- key: upgrade.general.step59.campo022
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo22` Varchar(250) 

-- key: upgrade.general.step59.campo023
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo23` Varchar(250) 

-- key: upgrade.general.step59.campo024
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo24` Varchar(250) 

-- key: upgrade.general.step59.campo025
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo25` Varchar(250) 

-- key: upgrade.general.step59.campo026
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo26` Varchar(250) 

-- key: upgrade.general.step59.campo027
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo27` Varchar(250) 

-- key: upgrade.general.step59.campo028
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo28` Varchar(250) 

-- key: upgrade.general.step59.campo029
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo29` Varchar(250) 

-- key: upgrade.general.step59.campo030
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo30` Varchar(250) 

-- key: upgrade.general.step59.campo031
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo31` Varchar(250) 

-- key: upgrade.general.step59.campo032
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo32` Varchar(250) 

-- key: upgrade.general.step59.campo033
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo33` Varchar(250) 

-- key: upgrade.general.step59.campo034
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo34` Varchar(250) 

-- key: upgrade.general.step59.campo035
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo35` Varchar(250) 

-- key: upgrade.general.step59.campo036
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo36` Varchar(250) 

-- key: upgrade.general.step59.campo037
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo37` Varchar(250) 

-- key: upgrade.general.step59.campo038
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo38` Varchar(250) 

-- key: upgrade.general.step59.campo039
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo39` Varchar(250) 

-- key: upgrade.general.step59.campo040
-- sequence: upgrade.general
ALTER TABLE comunicaciones ALTER COLUMN `Campo40` Varchar(250) 

-- key: upgrade.general.step60.campo041
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo41` Varchar(250) 

-- key: upgrade.general.step60.campo042
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo42` Varchar(250) 

-- key: upgrade.general.step60.campo043
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo43` Varchar(250) 

-- key: upgrade.general.step60.campo044
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo44` Varchar(250) 

-- key: upgrade.general.step60.campo045
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo45` Varchar(250) 

-- key: upgrade.general.step60.campo046
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo46` Varchar(250) 

-- key: upgrade.general.step60.campo047
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo47` Varchar(250) 

-- key: upgrade.general.step60.campo048
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo48` Varchar(250) 

-- key: upgrade.general.step60.campo049
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo49` Varchar(250) 

-- key: upgrade.general.step60.campo050
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo50` Varchar(250) 

-- key: upgrade.general.step60.campo051
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo51` Varchar(250) 

-- key: upgrade.general.step60.campo052
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo52` Varchar(250) 

-- key: upgrade.general.step60.campo053
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo53` Varchar(250) 

-- key: upgrade.general.step60.campo054
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo54` Varchar(250) 

-- key: upgrade.general.step60.campo055
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo55` Varchar(250) 

-- key: upgrade.general.step60.campo056
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo56` Varchar(250) 

-- key: upgrade.general.step60.campo057
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo57` Varchar(250) 

-- key: upgrade.general.step60.campo058
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo58` Varchar(250) 

-- key: upgrade.general.step60.campo059
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo59` Varchar(250) 

-- key: upgrade.general.step60.campo060
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo60` Varchar(250) 

-- key: upgrade.general.step60.campo061
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo61` Varchar(250) 

-- key: upgrade.general.step60.campo062
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo62` Varchar(250) 

-- key: upgrade.general.step60.campo063
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo63` Varchar(250) 

-- key: upgrade.general.step60.campo064
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo64` Varchar(250) 

-- key: upgrade.general.step60.campo065
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo65` Varchar(250) 

-- key: upgrade.general.step60.campo066
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo66` Varchar(250) 

-- key: upgrade.general.step60.campo067
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo67` Varchar(250) 

-- key: upgrade.general.step60.campo068
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo68` Varchar(250) 

-- key: upgrade.general.step60.campo069
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo69` Varchar(250) 

-- key: upgrade.general.step60.campo070
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo70` Varchar(250) 

-- key: upgrade.general.step60.campo071
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo71` Varchar(250) 

-- key: upgrade.general.step60.campo072
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo72` Varchar(250) 

-- key: upgrade.general.step60.campo073
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo73` Varchar(250) 

-- key: upgrade.general.step60.campo074
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo74` Varchar(250) 

-- key: upgrade.general.step60.campo075
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo75` Varchar(250) 

-- key: upgrade.general.step60.campo076
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo76` Varchar(250) 

-- key: upgrade.general.step60.campo077
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo77` Varchar(250) 

-- key: upgrade.general.step60.campo078
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo78` Varchar(250) 

-- key: upgrade.general.step60.campo079
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo79` Varchar(250) 

-- key: upgrade.general.step60.campo080
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo80` Varchar(250) 

-- key: upgrade.general.step60.campo081
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo81` Varchar(250) 

-- key: upgrade.general.step60.campo082
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo82` Varchar(250) 

-- key: upgrade.general.step60.campo083
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo83` Varchar(250) 

-- key: upgrade.general.step60.campo084
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo84` Varchar(250) 

-- key: upgrade.general.step60.campo085
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo85` Varchar(250) 

-- key: upgrade.general.step60.campo086
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo86` Varchar(250) 

-- key: upgrade.general.step60.campo087
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo87` Varchar(250) 

-- key: upgrade.general.step60.campo088
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo88` Varchar(250) 

-- key: upgrade.general.step60.campo089
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo89` Varchar(250) 

-- key: upgrade.general.step60.campo090
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo90` Varchar(250) 

-- key: upgrade.general.step60.campo091
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo91` Varchar(250) 

-- key: upgrade.general.step60.campo092
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo92` Varchar(250) 

-- key: upgrade.general.step60.campo093
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo93` Varchar(250) 

-- key: upgrade.general.step60.campo094
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo94` Varchar(250) 

-- key: upgrade.general.step60.campo095
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo95` Varchar(250) 

-- key: upgrade.general.step60.campo096
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo96` Varchar(250) 

-- key: upgrade.general.step60.campo097
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo97` Varchar(250) 

-- key: upgrade.general.step60.campo098
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo98` Varchar(250) 

-- key: upgrade.general.step60.campo099
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo99` Varchar(250) 

-- key: upgrade.general.step60.campo100
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE comunicaciones ADD COLUMN `Campo100` Varchar(250) 

-- key: upgrade.general.step61.create_cotizaciones
-- sequence: upgrade.general
-- fails-when-current: yes
CREATE TABLE `cotizaciones` ( `IdComanda` AUTOINCREMENT PRIMARY KEY ,`NombreProducto` VARCHAR(200),`CodigoAB` VARCHAR(50),`Cantidad` FLOAT NULL ,`Valor` DOUBLE NULL  ,`Fecha` DATETIME,`Hora` VARCHAR(50),`Mesero` VARCHAR(50),`IdFactura` INTEGER ,`Descuento` DOUBLE NULL,`Negocio` VARCHAR(50),`Impx` VARCHAR(50),`BImp` DOUBLE NULL,`ImpVr` DOUBLE NULL ,`Documento` VARCHAR(50),`Referido` VARCHAR(50),`CodigoInterno` VARCHAR(20))

-- key: upgrade.general.step62.create_calificacion
-- sequence: upgrade.general
-- fails-when-current: yes
CREATE TABLE calificacion ( Id AUTOINCREMENT PRIMARY KEY ,Email varchar(100) ,ws varchar(45) ,Nombre varchar(200) ,Comentarios varchar(250),Fecha DATETIME ,Registra varchar(200) ,idSyA varchar(15) ,Item1 INTEGER NULL,Item2 INTEGER NULL,Item3 INTEGER NULL,Item4 INTEGER NULL,Item5 INTEGER NULL,Item6 INTEGER NULL,Item7 INTEGER NULL,Item8 INTEGER NULL,Item9 INTEGER NULL,Item10 INTEGER NULL,opinion1 varchar(250),opinion2 varchar(250),opinion3 varchar(250),opinion4 varchar(250),idFactura INTEGER)

-- key: upgrade.general.step63.funciones_modificar_promociones
-- sequence: upgrade.general
insert into funciones (Entidad, funcion, Activa) values("Comandas", "Modificar Promociones", true)

-- key: upgrade.general.step64.funciones_actualiza_productos_servidor
-- sequence: upgrade.general
insert into funciones (Entidad, Funcion, Activa) values("Configuracion", "Actualiza productos servidor", true)

-- key: upgrade.general.step65.funciones_modificar_precio_en_venta
-- sequence: upgrade.general
insert into funciones (Entidad, funcion, Activa) values("Comandas", "Modificar precio en venta", true)

-- key: upgrade.general.step66.funciones_hacer_devoluciones
-- sequence: upgrade.general
insert into funciones (Entidad, funcion, Activa) values("Comandas", "Hacer Devoluciones", true)

-- key: upgrade.general.step67.create_promociones
-- sequence: upgrade.general
-- fails-when-current: yes
CREATE TABLE `Promociones` ( `Id` AUTOINCREMENT PRIMARY KEY ,`promocion` VARCHAR(200),`condicion` VARCHAR(200),`horaInicial` DATETIME,`horaFinal` DATETIME, `valor` DOUBLE NULL)

-- key: upgrade.general.step68.reservas_add_duracion
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE Reservas ADD COLUMN `Duracion` SINGLE 

-- key: upgrade.general.step69.reservas_add_documento
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE Reservas ADD COLUMN `Documento` Varchar(50) 

-- key: upgrade.general.step70.reservas_add_tipodocumento
-- sequence: upgrade.general
-- fails-when-current: yes
ALTER TABLE Reservas ADD COLUMN `TipoDocumento` Varchar(10) 

-- key: upgrade.general.step71.create_auxabonosreservas
-- sequence: upgrade.general
-- fails-when-current: yes
CREATE TABLE AuxAbonosReservas (Fecha VARCHAR(20), Nombre VARCHAR(200), Mesa VARCHAR(200), Estado VARCHAR(200), idfactura long, Valor Single, Especie VARCHAR(50))

-- key: upgrade.general.step72.update_reservas
-- sequence: upgrade.general
Update reservas as r inner join terceros as t on t.idtercero = r.idTercero set r.Documento = t.IdDocumento, r.TipoDocumento = t.TipoDocumento 

-- key: upgrade.ratings.drop
-- sequence: upgrade.ratings
-- fails-when-current: maybe
DROP TABLE calificacion;

-- key: upgrade.ratings.create
-- sequence: upgrade.ratings
CREATE TABLE calificacion ( Id AUTOINCREMENT PRIMARY KEY ,Email varchar(100) ,ws varchar(45) ,Nombre varchar(200) ,Comentarios varchar(250),Fecha DATETIME ,Registra varchar(200) ,idSyA varchar(15) ,Item1 INTEGER NULL,Item2 INTEGER NULL,Item3 INTEGER NULL,Item4 INTEGER NULL,Item5 INTEGER NULL,Item6 INTEGER NULL,Item7 INTEGER NULL,Item8 INTEGER NULL,Item9 INTEGER NULL,Item10 INTEGER NULL,opinion1 varchar(250),opinion2 varchar(250),opinion3 varchar(250),opinion4 varchar(250),idFactura INTEGER)

-- key: upgrade.clothing.1_comandas_add_fechaentrega
-- sequence: upgrade.clothing
-- fails-when-current: maybe
ALTER TABLE Comandas ADD COLUMN `FechaEntrega` Varchar(20) 

-- key: upgrade.clothing.2_comandas_add_detallecliente
-- sequence: upgrade.clothing
-- fails-when-current: maybe
ALTER TABLE Comandas ADD COLUMN `DetalleCliente` Varchar(220) 

-- key: upgrade.clothing.3_comandas_add_detallelocal
-- sequence: upgrade.clothing
-- fails-when-current: maybe
ALTER TABLE Comandas ADD COLUMN `DetalleLocal` Varchar(220) 

-- key: upgrade.clothing.4_comandas_add_entregado
-- sequence: upgrade.clothing
-- fails-when-current: maybe
ALTER TABLE Comandas ADD COLUMN `Entregado` yesNo 

-- key: upgrade.clothing.5_congen_add_fechaentrega
-- sequence: upgrade.clothing
-- fails-when-current: maybe
ALTER TABLE ConGen ADD COLUMN `FechaEntrega` Varchar(20) 

-- key: upgrade.clothing.6_congen_add_detallecliente
-- sequence: upgrade.clothing
-- fails-when-current: maybe
ALTER TABLE ConGen ADD COLUMN `DetalleCliente` Varchar(220) 

-- key: upgrade.clothing.7_congen_add_detallelocal
-- sequence: upgrade.clothing
-- fails-when-current: maybe
ALTER TABLE ConGen ADD COLUMN `DetalleLocal` Varchar(220) 

-- key: upgrade.clothing.8_congen_add_entregado
-- sequence: upgrade.clothing
-- fails-when-current: maybe
ALTER TABLE ConGen ADD COLUMN `Entregado` yesNo 

-- key: upgrade.clothing.9_cxpg_delete_no_employee
-- sequence: upgrade.clothing
delete from cxpg where IdEmpleado = 0 

-- key: upgrade.retail.comancyg_alter_impvr
ALTER TABLE ComanCyG ALTER COLUMN `ImpVr` SINGLE 

-- key: upgrade.hardware.drop_catalogue
-- sequence: upgrade.hardware
-- fails-when-current: maybe
DROP TABLE `marfil` 

-- key: upgrade.hardware.create_catalogue
-- sequence: upgrade.hardware
CREATE TABLE `marfil` ( `NombreProducto` VARCHAR(200),`Codigo` VARCHAR(20) PRIMARY KEY,`Referencia` VARCHAR(150),`Marca` VARCHAR(150),`Medida` VARCHAR(150),`Costo` DOUBLE NULL,`Estado` VARCHAR(150),`Existencia` DOUBLE NULL,`CodigoAB` VARCHAR(20) )

-- key: upgrade.hardware.delete_groups
-- sequence: upgrade.hardware
DELETE FROM XX0100 WHERE NOMBRE LIKE 'Inventario%'

-- key: upgrade.hardware.read_categories
-- sequence: upgrade.hardware
select Categoria  from productos group by categoria order by categoria

-- key: upgrade.hardware.insert_group_1
-- params: text:Inventario1,text:BEBIDAS
-- sequence: upgrade.hardware
Insert into xx0100 (Nombre, Descripcion) values(?, ?)

-- key: upgrade.hardware.insert_group_2
-- params: text:Inventario2,text:HERRAMIENTAS
-- sequence: upgrade.hardware
Insert into xx0100 (Nombre, Descripcion) values(?, ?)

-- key: upgrade.hardware.assign_groups
-- sequence: upgrade.hardware
update insumos as i inner join (productos as p inner join  xx0100 as x on p.Categoria = x.Descripcion) on p.codigoAB = i.Codigo set i.Inventario = mid(x.Nombre, 11) where x.Nombre like 'Inventario%' 

-- key: panels.reset.drop
-- sequence: panels.reset
drop table PuAB

-- key: panels.reset.create
-- sequence: panels.reset
CREATE TABLE `PuAB` ( `Codigo` VARCHAR(5),`Nombre` VARCHAR(250),`Img` Integer )

-- key: panels.restaurant.001
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1', 'ALIMENTOS Y BEBIDAS NO ALCOHÒLICAS', 134);

-- key: panels.restaurant.002
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('11', 'ALIMENTOS', NULL);

-- key: panels.restaurant.003
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('111', 'Pan y cereales', 130);

-- key: panels.restaurant.004
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1111', 'ARROZ', 135);

-- key: panels.restaurant.005
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1112', 'PAN', 130);

-- key: panels.restaurant.006
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1113', 'PASTA ALIMENTICIA', 133);

-- key: panels.restaurant.007
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1114', 'PASTELERIA, BOLLERIA Y MASAS COCINADAS', 128);

-- key: panels.restaurant.008
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1115', 'HARINAS Y CEREALES', 102);

-- key: panels.restaurant.009
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('112', 'Carnes', 96);

-- key: panels.restaurant.010
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1121', 'CARNE DE VACA', 96);

-- key: panels.restaurant.011
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1122', 'CARNE DE TERNERA Y AÑOJO', 96);

-- key: panels.restaurant.012
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1123', 'CARNE DE PORCINO', 89);

-- key: panels.restaurant.013
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1124', 'CARNE DE OVINO', 96);

-- key: panels.restaurant.014
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1125', 'CARNE DE AVE', 105);

-- key: panels.restaurant.015
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1126', 'CHARCUTERIA', 104);

-- key: panels.restaurant.016
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1127', 'PREPARADOS DE CARNE', 106);

-- key: panels.restaurant.017
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1128', 'OTRAS CARNES Y CASQUERIA', 96);

-- key: panels.restaurant.018
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('113', 'Pescados, crustaceos y moluscos', 107);

-- key: panels.restaurant.019
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1131', 'PESCADO FRESCO Y CONGELADO', 107);

-- key: panels.restaurant.020
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1132', 'CRUSTACEOS Y MOLUSCOS', 90);

-- key: panels.restaurant.021
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1133', 'PESCADO EN CONSERVA Y PREPARADOS', 107);

-- key: panels.restaurant.022
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('114', 'Productos lacteos, quesos y huevos', 91);

-- key: panels.restaurant.023
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1141', 'LECHE', 91);

-- key: panels.restaurant.024
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1142', 'OTROS PRODUCTOS LACTEOS', 100);

-- key: panels.restaurant.025
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1143', 'QUESOS', 101);

-- key: panels.restaurant.026
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1144', 'HUEVOS', 108);

-- key: panels.restaurant.027
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('115', 'Aceites y grasas', 117);

-- key: panels.restaurant.028
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1151', 'MANTEQUILLA Y MARGARINA', 121);

-- key: panels.restaurant.029
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1152', 'ACEITES', 117);

-- key: panels.restaurant.030
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('116', 'Frutas', 118);

-- key: panels.restaurant.031
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1161', 'FRUTAS FRESCAS', 118);

-- key: panels.restaurant.032
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1162', 'FRUTAS EN CONSERVA Y FRUTOS SECOS', 98);

-- key: panels.restaurant.033
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('117', 'Legumbres, hortalizas y patatas', 109);

-- key: panels.restaurant.034
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1171', 'LEGUMBRES Y HORTALIZAS FRESCAS', 109);

-- key: panels.restaurant.035
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1172', 'LEGUMBRES Y HORTALIZAS SECAS', 109);

-- key: panels.restaurant.036
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1173', 'LEGUMBRES Y HORTALIZAS EN CONSERVA', 109);

-- key: panels.restaurant.037
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1174', 'PATATAS Y SUS PREPARADOS', 132);

-- key: panels.restaurant.038
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('118', 'Azucar, chocolates y confituras', 124);

-- key: panels.restaurant.039
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1181', 'AZUCAR', 110);

-- key: panels.restaurant.040
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1182', 'CHOCOLATES Y CONFITURAS', 124);

-- key: panels.restaurant.041
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('119', 'Otros productos alimenticios', 134);

-- key: panels.restaurant.042
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1191', 'OTROS PRODUCTOS ALIMENTICIOS', 134);

-- key: panels.restaurant.043
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('12', 'BEBIDAS NO ALCOHÒLICAS', 120);

-- key: panels.restaurant.044
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('121', 'Café cacao e infusiones', 122);

-- key: panels.restaurant.045
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1211', 'CAFE, CACAO E INFUSIONES', 122);

-- key: panels.restaurant.046
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('122', 'Agua mineral, refrescos y zumos', 112);

-- key: panels.restaurant.047
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('1221', 'AGUA MINERAL, REFRESCOS Y ZUMOS', 112);

-- key: panels.restaurant.048
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2', 'BEBIDAS ALCOHÒLICAS , TABACO  Y ENVOLTURAS', 113);

-- key: panels.restaurant.049
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('21', 'BEBIDAS ALCOHÒLICAS', 114);

-- key: panels.restaurant.050
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('211', 'Espirituosos y licores', 114);

-- key: panels.restaurant.051
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2111', 'Aguardientes y Rones', 114);

-- key: panels.restaurant.052
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2112', 'Brandy y Whiskys', 114);

-- key: panels.restaurant.053
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2113', 'Ginebras y Vodkas', 114);

-- key: panels.restaurant.054
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2114', 'Cremas de Licor', 114);

-- key: panels.restaurant.055
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2115', 'TEQUILAS', 114);

-- key: panels.restaurant.056
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2116', 'COCTELES', 115);

-- key: panels.restaurant.057
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('212', 'Vinos', 114);

-- key: panels.restaurant.058
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2121', 'Vinos Cabernet Sauvignon', 114);

-- key: panels.restaurant.059
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2122', 'Vinos Malvec', 114);

-- key: panels.restaurant.060
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2123', 'Vinos Merlot', 114);

-- key: panels.restaurant.061
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2124', 'Vinos Pinot Noir', 114);

-- key: panels.restaurant.062
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2124', 'Siraz', 114);

-- key: panels.restaurant.063
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2125', 'Tempranillo', 114);

-- key: panels.restaurant.064
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2126', 'Chardonnay', 114);

-- key: panels.restaurant.065
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2127', 'Sauvignon Blanc', 114);

-- key: panels.restaurant.066
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('213', 'Cerveza', 116);

-- key: panels.restaurant.067
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('2131', 'CERVEZA', 116);

-- key: panels.restaurant.068
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('3', 'Empaques', 62);

-- key: panels.restaurant.069
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('31', 'Bolsas', 62);

-- key: panels.restaurant.070
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('311', 'Bolsas Plasticas', 62);

-- key: panels.restaurant.071
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('3111', 'Bolsa Industriales', 62);

-- key: panels.restaurant.072
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('3112', 'Bolsa Caseras', 62);

-- key: panels.restaurant.073
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('4', 'Servicios', 113);

-- key: panels.restaurant.074
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('41', 'Decoraciones', 113);

-- key: panels.restaurant.075
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('411', 'Decoraciones a la Mesa', 113);

-- key: panels.restaurant.076
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('4111', 'Decoraciones a la Mesa', 113);

-- key: panels.restaurant.077
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('42', 'Servicios Adicionales', 113);

-- key: panels.restaurant.078
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('421', 'Servicios Adicionales', 113);

-- key: panels.restaurant.079
-- sequence: panels.restaurant
INSERT INTO `PuAB` VALUES ('4211', 'Servicios Adicionales', 113);

-- key: panels.hardware.001
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8', 'FERRETERIAS', NULL);

-- key: panels.hardware.002
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('81', 'FERRETERIA', NULL);

-- key: panels.hardware.003
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8111', 'Metalistería', 138);

-- key: panels.hardware.004
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8112', 'Cerrajería', 139);

-- key: panels.hardware.005
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8113', 'Herramientas', 140);

-- key: panels.hardware.006
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8114', 'Ferretería General', 140);

-- key: panels.hardware.007
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('82', 'HERRAJES', NULL);

-- key: panels.hardware.008
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8211', 'Herrajes para obra y decoración', 139);

-- key: panels.hardware.009
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8212', 'Herrajes para muebles', 139);

-- key: panels.hardware.010
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('83', 'BAÑOS', NULL);

-- key: panels.hardware.011
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8311', 'Accesorios de baño', 143);

-- key: panels.hardware.012
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8312', 'Grifería baño', 143);

-- key: panels.hardware.013
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8313', 'Mobiliario de baño', 143);

-- key: panels.hardware.014
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8314', 'Sanitarios y lavabos', 143);

-- key: panels.hardware.015
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('84', 'MOBILARIO', NULL);

-- key: panels.hardware.016
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8411', 'Mobiliario de cocina', 145);

-- key: panels.hardware.017
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8412', 'mobiliario de hogar y oficina', 3);

-- key: panels.hardware.018
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8413', 'Mobiliario infantil', 24);

-- key: panels.hardware.019
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8414', 'Mobiliario de jardín', 23);

-- key: panels.hardware.020
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('85', 'JARDIN', NULL);

-- key: panels.hardware.021
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8511', 'Jardin Herramienta manual', 146);

-- key: panels.hardware.022
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8512', 'Jardin Herramienta eléctrica', 146);

-- key: panels.hardware.023
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8513', 'Mobiliario de jardín', 146);

-- key: panels.hardware.024
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8514', 'Equipamiento de jardín', 146);

-- key: panels.hardware.025
-- sequence: panels.hardware
INSERT INTO `PuAB` VALUES ('8515', 'Jardin Artículos para riego', 146);

-- key: panels.clothing.001
-- sequence: panels.clothing
INSERT INTO `PuAB` VALUES ('5111', 'Ropa Bebe Niño', 65);

-- key: panels.clothing.002
-- sequence: panels.clothing
INSERT INTO `PuAB` VALUES ('5121', 'Ropa Infantil Niño', 66);

-- key: panels.clothing.003
-- sequence: panels.clothing
INSERT INTO `PuAB` VALUES ('5122', 'Ropa Infantil Niña', 64);

-- key: panels.clothing.004
-- sequence: panels.clothing
INSERT INTO `PuAB` VALUES ('5131', 'Ropa Hombre', 64);

-- key: panels.clothing.005
-- sequence: panels.clothing
INSERT INTO `PuAB` VALUES ('5132', 'Ropa Mujer', 64);

-- key: panels.clothing.006
-- sequence: panels.clothing
INSERT INTO `PuAB` VALUES ('5112', 'Ropa Bebe Niña', 64);

-- key: panels.clothing.007
-- sequence: panels.clothing
INSERT INTO `PuAB` VALUES ('5113', 'Accesorios', 64);

-- key: panels.stationery.001
-- sequence: panels.stationery
INSERT INTO `PuAB` VALUES ('6111', 'Uniformes', 26);

-- key: panels.stationery.002
-- sequence: panels.stationery
INSERT INTO `PuAB` VALUES ('6121', 'Papeleria', 67);

-- key: panels.stationery.003
-- sequence: panels.stationery
INSERT INTO `PuAB` VALUES ('6122', 'Libreria', 34);

-- key: panels.stationery.004
-- sequence: panels.stationery
INSERT INTO `PuAB` VALUES ('6131', 'Miselania', 68);

-- key: panels.stationery.005
-- sequence: panels.stationery
INSERT INTO `PuAB` VALUES ('6132', 'Insumos Medicos', 39);

-- key: panels.skincare.001
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1001', 'HIDRATANTES', NULL);

-- key: panels.skincare.002
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1002', 'REESTRUCTURADORAS', NULL);

-- key: panels.skincare.003
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1003', 'DESPIGMENTANTES', NULL);

-- key: panels.skincare.004
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1004', 'QUERATOLITICOS', NULL);

-- key: panels.skincare.005
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1005', 'PROTECCION SOLAR', NULL);

-- key: panels.skincare.006
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1006', 'MAQUILLAJE', NULL);

-- key: panels.skincare.007
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1007', 'ANTIMICOTICOS', NULL);

-- key: panels.skincare.008
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1008', 'ANTIBACTERIANOS TOPICOS', NULL);

-- key: panels.skincare.009
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1009', 'CORTICOIDES TOPICOS', NULL);

-- key: panels.skincare.010
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1010', 'ANTIPAÑALITICOS', NULL);

-- key: panels.skincare.011
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1011', 'CICATRIZANTES', NULL);

-- key: panels.skincare.012
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1012', 'ANTIEDAD', NULL);

-- key: panels.skincare.013
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1013', 'LIMPIADORES CUTANEOS', NULL);

-- key: panels.skincare.014
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1014', 'EXFOLIANTES', NULL);

-- key: panels.skincare.015
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1015', 'ANTI ACNE', NULL);

-- key: panels.skincare.016
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1016', 'PEDIATRICOS', NULL);

-- key: panels.skincare.017
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1017', 'SHAMPOO MEDICADO', NULL);

-- key: panels.skincare.018
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1018', 'INMUNOMODULADORES', NULL);

-- key: panels.skincare.019
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1019', 'REPIGMENTADORES', NULL);

-- key: panels.skincare.020
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1020', 'PSORIACICOS', NULL);

-- key: panels.skincare.021
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1021', 'ANTICAIDA', NULL);

-- key: panels.skincare.022
-- sequence: panels.skincare
INSERT INTO `PuAB` VALUES ('1022', 'LABIALES', NULL);

-- key: import.01_congen.delete
-- sequence: import.tables
DELETE FROM [CONGEN]

-- key: import.01_congen.insert
-- sequence: import.tables
INSERT INTO [CONGEN] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[CONGEN] 

-- key: import.02_rvent.delete
-- sequence: import.tables
DELETE FROM [RVENT]

-- key: import.02_rvent.insert
-- sequence: import.tables
INSERT INTO [RVENT] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[RVENT] 

-- key: import.03_movinv.delete
-- sequence: import.tables
DELETE FROM [MOVINV]

-- key: import.03_movinv.insert
-- sequence: import.tables
INSERT INTO [MOVINV] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[MOVINV] 

-- key: import.04_xx0100.delete
-- sequence: import.tables
DELETE FROM [XX0100]

-- key: import.04_xx0100.insert
-- sequence: import.tables
INSERT INTO [XX0100] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[XX0100] 

-- key: import.05_insumos.delete
-- sequence: import.tables
DELETE FROM [INSUMOS]

-- key: import.05_insumos.insert
-- sequence: import.tables
INSERT INTO [INSUMOS] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[INSUMOS] 

-- key: import.06_preparaciones.delete
-- sequence: import.tables
DELETE FROM [PREPARACIONES]

-- key: import.06_preparaciones.insert
-- sequence: import.tables
INSERT INTO [PREPARACIONES] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[PREPARACIONES] 

-- key: import.07_productos.delete
-- sequence: import.tables
DELETE FROM [PRODUCTOS]

-- key: import.07_productos.insert
-- sequence: import.tables
INSERT INTO [PRODUCTOS] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[PRODUCTOS] 

-- key: import.08_rzs.delete
-- sequence: import.tables
DELETE FROM [RZS]

-- key: import.08_rzs.insert
-- sequence: import.tables
INSERT INTO [RZS] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[RZS] 

-- key: import.09_terceros.delete
-- sequence: import.tables
DELETE FROM [TERCEROS]

-- key: import.09_terceros.insert
-- sequence: import.tables
INSERT INTO [TERCEROS] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[TERCEROS] 

-- key: import.10_pw.delete
-- sequence: import.tables
DELETE FROM [PW]

-- key: import.10_pw.insert
-- sequence: import.tables
INSERT INTO [PW] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[PW] 

-- key: import.11_cxpg.delete
-- sequence: import.tables
DELETE FROM [CXPG]

-- key: import.11_cxpg.insert
-- sequence: import.tables
INSERT INTO [CXPG] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[CXPG] 

-- key: import.12_comandas.delete
-- sequence: import.tables
DELETE FROM [Comandas]

-- key: import.12_comandas.insert
-- sequence: import.tables
INSERT INTO [Comandas] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[Comandas] 

-- key: import.13_comancyg.delete
-- sequence: import.tables
DELETE FROM [ComanCyG]

-- key: import.13_comancyg.insert
-- sequence: import.tables
INSERT INTO [ComanCyG] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[ComanCyG] 

-- key: import.14_zonas.delete
-- sequence: import.tables
DELETE FROM [zonas]

-- key: import.14_zonas.insert
-- sequence: import.tables
INSERT INTO [zonas] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[zonas] 

-- key: import.15_mesas.delete
-- sequence: import.tables
DELETE FROM [mesas]

-- key: import.15_mesas.insert
-- sequence: import.tables
INSERT INTO [mesas] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[mesas] 

-- key: import.16_accesos.delete
-- sequence: import.tables
DELETE FROM [Accesos]

-- key: import.16_accesos.insert
-- sequence: import.tables
INSERT INTO [Accesos] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[Accesos] 

-- key: import.17_funciones.delete
-- sequence: import.tables
DELETE FROM [Funciones]

-- key: import.17_funciones.insert
-- sequence: import.tables
INSERT INTO [Funciones] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[Funciones] 

-- key: import.18_acceso_funcion.delete
-- sequence: import.tables
DELETE FROM [Acceso-Funcion]

-- key: import.18_acceso_funcion.insert
-- sequence: import.tables
INSERT INTO [Acceso-Funcion] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[Acceso-Funcion] 

-- key: import.19_preferenciasx.delete
-- sequence: import.tables
DELETE FROM [PreferenciasX]

-- key: import.19_preferenciasx.insert
-- sequence: import.tables
INSERT INTO [PreferenciasX] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[PreferenciasX] 

-- key: import.20_reservas.delete
-- sequence: import.tables
DELETE FROM [Reservas]

-- key: import.20_reservas.insert
-- sequence: import.tables
INSERT INTO [Reservas] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[Reservas] 

-- key: import.21_sucyagen.delete
-- sequence: import.tables
DELETE FROM [SucYAgen]

-- key: import.21_sucyagen.insert
-- sequence: import.tables
INSERT INTO [SucYAgen] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[SucYAgen] 

-- key: import.22_konta.delete
-- sequence: import.tables
DELETE FROM [konta]

-- key: import.22_konta.insert
-- sequence: import.tables
INSERT INTO [konta] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[konta] 

-- key: import.23_correcciones.delete
-- sequence: import.tables
DELETE FROM [Correcciones]

-- key: import.23_correcciones.insert
-- sequence: import.tables
INSERT INTO [Correcciones] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[Correcciones] 

-- key: import.24_movinvhoy.delete
-- sequence: import.tables
DELETE FROM [MOViNVhOY]

-- key: import.24_movinvhoy.insert
-- sequence: import.tables
INSERT INTO [MOViNVhOY] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[MOViNVhOY] 

-- key: import.25_program.delete
-- sequence: import.tables
DELETE FROM [Program]

-- key: import.25_program.insert
-- sequence: import.tables
INSERT INTO [Program] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[Program] 

-- key: import.26_comunicaciones.delete
-- sequence: import.tables
DELETE FROM [Comunicaciones]

-- key: import.26_comunicaciones.insert
-- sequence: import.tables
INSERT INTO [Comunicaciones] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[Comunicaciones] 

-- key: import.27_movinv2.delete
-- sequence: import.tables
DELETE FROM [MovInv2]

-- key: import.27_movinv2.insert
-- sequence: import.tables
INSERT INTO [MovInv2] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[MovInv2] 

-- key: import.28_promociones.delete
-- sequence: import.tables
DELETE FROM [Promociones]

-- key: import.28_promociones.insert
-- sequence: import.tables
INSERT INTO [Promociones] SELECT * FROM [MS Access;PWD=Cl4v3S3gur4Bases!;DATABASE=/tmp/origen.accdb].[Promociones] 

-- key: seeds.expenses.clear
-- sequence: seeds.expenses
delete from inventar

-- key: seeds.expenses.01
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(513525001, 2, 'ACUEDUCTO Y ALCANATARILLADO', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.02
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(510568001, 29, 'APORTES ARP', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.03
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(510572001, 24, 'APORTES CAJA DE COMPENSACION FAMILIAR', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.04
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(510569001, 38, 'APORTES EPS', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.05
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(510575001, 84, 'APORTES ICBF', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.06
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(510570001, 37, 'APORTES PENSIONES Y CESANTIAS', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.07
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(515005001, 83, 'ARREGLO CONSTRUCCIONES Y EDIFICACIONES', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.08
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(515005001, 83, 'ARREGLO INSTALACIONES ELECTRICAS', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.09
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(515010001, 83, 'ARREGLO MAQUINARIA Y EQUIPOS', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.10
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(512035001, 1, 'ARRENDAMIENTO EQUIPO DE COMPUTO', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.11
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(512010001, 4, 'ARRENDAMIENTO LOCAL', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.12
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(513505001, 88, 'ASEO Y VIGILANCIA', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.13
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(511035001, 83, 'ASESORIA TECNICA', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.14
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(519515001, 42, 'CANTANTES Y MUSICOS', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.15
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(510563001, 57, 'CAPACITACION PERSONAL', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.16
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(519560001, 21, 'COMIDA EMPLEADOS', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.17
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(513550001, 14, 'Comision Cambio sencillo', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.18
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(510518001, 7, 'COMISIONES', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.19
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(510566001, 31, 'DEPORTIVOS Y RECREACION', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.20
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(510551001, 26, 'DOTACIONES Y UNIFORMES', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.21
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(519525001, 77, 'Elementos de aseo y cafetería', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.22
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(920000001, 0, 'ENTREGAR EFECTIVO', 'UNIDAD', 1, 'UNIDAD', 'FIJO', 01/01/01, 0)

-- key: seeds.expenses.23
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(519540001, 62, 'Envases y empaques', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.24
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(513555001, 15, 'GAS NATURAL', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.25
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(511095001, 86, 'Honorarios por Servicios', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.26
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(510515001, 32, 'HORAS EXTRAS', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.27
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(510506001, 12, 'NOMINA', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.28
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(237095001, 13, 'PROPINA EMPLEADOS', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.29
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(920000002, 0, 'RECIBIR EFECTIVO', 'UNIDAD', 1, 'UNIDAD', 'FIJO', 01/01/01, 0)

-- key: seeds.expenses.30
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(515015001, 83, 'REPARACIONES LOCATIVAS', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.31
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(519520001, 44, 'REPRESENTACION Y RELACIONES PUBLICAS', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.32
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(510578001, 85, 'SENA', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.33
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(513530001, 16, 'SERVICIO DE ENERGIA', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.34
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(519545001, 65, 'Taxis y buses', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.35
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(513535001, 18, 'TELEFONO E INTERNET', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.expenses.36
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(513550001, 47, 'Transporte, fletes y acarreos', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', '01/01/01', 0)

-- key: seeds.expenses.37
-- sequence: seeds.expenses
insert into inventar (CODIGO, CONTROL, NOMBRE, Medida, CantidadMedida, PORCION, TIPO, FECHA, CANTIDAD) VALUES(519530001, 73, 'Útiles, papelería y fotocopias', 'UNIDAD', 1, 'UNIDAD', 'GASTOS', 25/07/16, 0)

-- key: seeds.returns.read
-- sequence: seeds.returns
select NombreProducto, cantidad, valor, mid(detalle, len('Devolucion Factura No ')) as idFactura, Mesero from congen where concepto = 'Devolucion Mercancia'

-- key: seeds.returns.insert
-- params: text:Pan,int32:101
-- sequence: seeds.returns
insert into congen (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, ok, idproducto, detalle, detalle1, Detalle2, Imp, TDC, TDM, CodigoAB, Impx, BImp, ImpVr, Tercero, Usuario, CodigoC, CantidadRegistro, MedidaRegistro, Documento, Referido) select top 1 IdMesa, NombreProducto, 2, (Valor / CANTIDAD) * 2, Fecha, Hora, 'MESERO1', Especie, Estado, IdFactura, 'Devolucion', ok, idproducto, detalle, detalle1, Detalle2, [Imp], TDC, TDM, CodigoAB, Impx, (BImp / CANTIDAD) * 2, (ImpVr / CANTIDAD) * 2, Tercero, Usuario, CodigoC, CantidadRegistro, MedidaRegistro, Documento, Referido from congen where NombreProducto = ? and idFactura = ? 

-- key: journal.prepare.delete
-- sequence: journal.prepare
delete from konta where fecha >= #2016/11/11#

-- key: journal.prepare.transfer_codes
-- sequence: journal.prepare
update congen set codigoc = '132505001' where concepto = 'Traslado Efectivo'

-- key: journal.day.j01_sales_income
-- params: named:fecha::2024/03/07
-- sequence: journal.day
INSERT INTO Konta ([NumeroComp], [TipoComp], [Fecha], [Codigo], [Nombre], [Tercero], [Debito], [Credito], [Concepto], [Or]) SELECT 'Aut' & fecha, 'Diario', Fecha, '414015001', NombreProducto, (select IdDocumento From Terceros where cstr(idTercero) = c.Tercero), 0, ABS(ROUND(Bimp)) , 'Venta Diaria', idfactura FROM congen as c WHERE Concepto = 'Ventas' and fecha = :fecha 

-- key: journal.day.j02_discounts
-- params: named:fecha::2024/03/07
-- sequence: journal.day
INSERT INTO Konta ([NumeroComp], [TipoComp], [Fecha], [Codigo], [Nombre], [Tercero], [Debito], [Credito], [Concepto], [Or]) SELECT 'Aut' & fecha, 'Diario', Fecha, '417501001', NombreProducto, (select IdDocumento From Terceros where cstr(idTercero) = c.Tercero), ABS(Valor) , 0, Concepto, idfactura FROM ConGen as c WHERE NombreProducto = 'Descuentos en Ventas'  and fecha = :fecha 

-- key: journal.day.j03_tips
-- params: named:fecha::2024/03/07
-- sequence: journal.day
INSERT INTO Konta ([NumeroComp], [TipoComp], [Fecha], [Codigo], [Nombre], [Tercero], [Debito], [Credito], [Concepto], [Or]) SELECT 'Aut' & fecha, 'Diario', Fecha, '237095001', NombreProducto, (select IdDocumento From Terceros where cstr(idTercero) = c.Tercero), 0, ABS(Valor) , 'Venta Diaria', idfactura FROM ConGen as c WHERE Concepto = 'Caja Recibido' AND (NombreProducto = 'Valor recibido propinas')  and fecha = :fecha 

-- key: journal.day.j04_delivery
-- params: named:fecha::2024/03/07
-- sequence: journal.day
INSERT INTO Konta ([NumeroComp], [TipoComp], [Fecha], [Codigo], [Nombre], [Tercero], [Debito], [Credito], [Concepto], [Or]) SELECT 'Aut' & fecha, 'Diario', Fecha, '423510001', NombreProducto, (select IdDocumento From Terceros where cstr(idTercero) = c.Tercero), 0, ABS(Valor) , 'Venta Diaria', idfactura FROM ConGen as c WHERE Concepto = 'Caja Recibido' AND (NombreProducto = 'Valor recibido domicilio')  and fecha = :fecha 

-- key: journal.day.j05_payments_received
-- params: named:fecha::2024/03/07
-- sequence: journal.day
INSERT INTO Konta ([NumeroComp], [TipoComp], [Fecha], [Codigo], [Nombre], [Tercero], [Debito], [Credito], [Concepto], [Or]) SELECT 'Aut' & fecha, 'Diario', Fecha, iif(UCASE(Detalle) like 'CREDITO%' , '220501001',iif(Especie = 'Efectivo', '110505001', '111005001')), NombreProducto, (select IdDocumento From Terceros where cstr(idTercero) = c.Tercero), ABS(Valor), 0, iif(UCASE(Detalle) like 'CREDITO%', 'Proveedores Nacionales', NombreProducto) , idFactura FROM ConGen AS c WHERE (Concepto = 'Caja Recibido') AND Valor <> 0  and fecha = :fecha 

-- key: journal.day.j06_sales_tax
-- params: named:fecha::2024/03/07
-- sequence: journal.day
INSERT INTO Konta ([NumeroComp], [TipoComp], [Fecha], [Codigo], [Nombre], [Tercero], [Debito], [Credito], [Concepto], [Or]) SELECT 'Aut' & fecha, 'Diario', Fecha, 240801001, ImpX, (select IdDocumento From Terceros where cstr(idTercero) = c.Tercero), 0, ABS(sum(ROUND(ImpVr))), 'Impuesto Ventas', idFactura FROM ConGen AS c WHERE (Concepto = 'Ventas')  and fecha = :fecha group by impx, idfactura, tercero, fecha

-- key: journal.day.j07_purchases_expenses
-- params: named:fecha::2024/03/07
-- sequence: journal.day
INSERT INTO Konta ([NumeroComp], [TipoComp], [Fecha], [Codigo], [Nombre], [Tercero], [Debito], [Credito], [Concepto], [Or]) SELECT 'Aut' & fecha, 'Diario', Fecha, CodigoC, NombreProducto, 0, ABS(Valor - ImpVr), 0, Concepto, iif(Concepto = 'Traslado Efectivo', '1', idFactura) FROM ConGen AS c WHERE (Concepto = 'Traslado Efectivo' Or Concepto = 'Compras y Gastos') and fecha = :fecha 

-- key: journal.day.j08_cost_of_sales
-- params: named:fecha::2024/03/07
-- sequence: journal.day
INSERT INTO Konta ([NumeroComp], [TipoComp], [Fecha], [Codigo], [Nombre], [Tercero], [Debito], [Credito], [Concepto], [Or]) SELECT 'Aut' & fecha, 'Diario', Fecha, '613575001', 'Preparación de alimentos', '', ABS(sum(Costo * Cantidad)), 0, 'Alimentos preparados', 0 FROM Rvent AS c WHERE (Concepto = 'Ventas')  and fecha = :fecha Group by Concepto, Fecha 

-- key: journal.day.j09_stock_credit
-- params: named:fecha::2024/03/07
-- sequence: journal.day
INSERT INTO Konta ([NumeroComp], [TipoComp], [Fecha], [Codigo], [Nombre], [Tercero], [Debito], [Credito], [Concepto], [Or]) SELECT 'Aut' & fecha, 'Diario', Fecha, '143010001', 'Productos Alimenticios', '', 0, ABS(sum(Costo * Cantidad)), 'Productos Alimenticios', 0 FROM Rvent AS c WHERE (Concepto = 'Ventas') and fecha = :fecha Group by Concepto, Fecha 

-- key: journal.day.j10_purchases_paid
-- params: named:fecha::2024/03/07
-- sequence: journal.day
INSERT INTO Konta ([NumeroComp], [TipoComp], [Fecha], [Codigo], [Nombre], [Tercero], [Debito], [Credito], [Concepto], [Or]) SELECT 'Aut' & fecha, 'Diario', Fecha, iif(UCASE(Detalle) like 'CREDITO%', '240801001', iif(Especie = 'Efectivo', '110505001', '111005001')), Concepto, (select IdDocumento From Terceros where cstr(idTercero) = c.Tercero), 0, ABS(sum(Valor)), iif(UCASE(Detalle) like 'CREDITO%', 'Proveedores Nacionales', Concepto), iif(Concepto = 'Traslado Efectivo', '1', idFactura) FROM ConGen AS c WHERE (Concepto = 'Traslado Efectivo' Or Concepto = 'Compras y Gastos') and fecha = :fecha Group by idfactura, Concepto, Detalle, Especie, tercero, Fecha 

-- key: journal.day.j11_purchase_tax
-- params: named:fecha::2024/03/07
-- sequence: journal.day
INSERT INTO Konta ([NumeroComp], [TipoComp], [Fecha], [Codigo], [Nombre], [Tercero], [Debito], [Credito], [Concepto], [Or]) SELECT 'Aut' & fecha, 'Diario', Fecha, 240811001, ImpX, 0, ABS(sum(ImpVr)), 0, 'Impuesto Compras y Gastos', idFactura FROM ConGen AS c WHERE (Concepto = 'Compras y Gastos')  and fecha = :fecha group by impx, idfactura, fecha

-- key: journal.day.j12_supplier_debit
-- params: named:fecha::2024/03/07
-- sequence: journal.day
INSERT INTO Konta ([NumeroComp], [TipoComp], [Fecha], [Codigo], [Nombre], [Tercero], [Debito], [Credito], [Concepto], [Or]) SELECT 'Aut' & fecha, 'Diario', Fecha, '220101001', NombreProducto, tercero, iif(Valor > 0 , ABS(Valor), 0), iif(Valor < 0 , ABS(Valor), 0), Concepto, 1 FROM CxPg AS c WHERE (Concepto = 'Pago Proveedores') AND (idproducto <> 'ND' AND idproducto <> 'NC') AND Valor > 0 and fecha = :fecha 

-- key: journal.day.j13_supplier_cash_bank
-- params: named:fecha::2024/03/07
-- sequence: journal.day
INSERT INTO Konta ([NumeroComp], [TipoComp], [Fecha], [Codigo], [Nombre], [Tercero], [Debito], [Credito], [Concepto], [Or]) SELECT 'Aut' & fecha, 'Diario', Fecha, iif(idproducto = 'Efectivo', '110505001', '111005001'), NombreProducto, tercero, iif(Valor < 0 , ABS(Valor), 0), iif(Valor > 0 , ABS(Valor), 0), Concepto, 1 FROM CxPg AS c WHERE (Concepto = 'Pago Proveedores') AND (idproducto <> 'ND' AND idproducto <> 'NC') and fecha = :fecha 

-- key: journal.day.j14_day_result
-- params: named:fecha::2024/03/07
-- sequence: journal.day
INSERT INTO Konta ([NumeroComp], [TipoComp], [Fecha], [Codigo], [Nombre], [Tercero], [Debito], [Credito], [Concepto], [Or]) SELECT 'Aut' & fecha, 'Diario', Fecha, '360501001', 'UTILIDAD DEL EJERCICIO', 0, 0, sum(credito - Debito), 'UTILIDAD DEL EJERCICIO', 1 FROM konta AS c WHERE (CInt(Left(Codigo, 1)) >= 4 And CInt(Left(Codigo, 1)) <= 6) and fecha = :fecha Group By Fecha

-- key: journal.fix_bank_third_party
Update Konta set TErcero = '800123456-1' where Codigo = '1110050300' And debito > 0 

-- key: journal.summary_codes.create_aux
-- sequence: journal.summary_codes
CREATE TABLE AUX (Nombre TEXT, codigoC TEXT)

-- key: journal.summary_codes.fill_aux
-- sequence: journal.summary_codes
INSERT INTO AUX (Nombre, codigoC) select NombreProducto, max(codigoC) from Congen where CodigoC <> '' group by NombreProducto

-- key: journal.summary_codes.update_rvent
-- sequence: journal.summary_codes
Update rvent as r inner join aux as a on a.Nombre = r.NombreProducto set r.CodigoC = a.CodigoC 

-- key: journal.summary_codes.update_rvmes
-- sequence: journal.summary_codes
Update rvMes as r inner join aux as a on a.Nombre = r.NombreProducto set r.CodigoC = a.CodigoC 

-- key: journal.summary_codes.drop_aux
-- sequence: journal.summary_codes
DROP TABLE AUX
