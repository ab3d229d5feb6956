-- The tables of the data file. The program never creates or alters one.
--
-- The declared type tells a dataset how to read and compare a column:
--   text, integer, real
--   boolean     0 or 1
--   date        'yyyy-mm-dd'
--   datetime    'yyyy-mm-dd hh:nn:ss'
--
-- Grids lay columns out by position, so the order of the columns is part of the format.
-- A select without "order by" must return rows in the order they were added: add no index that covers one.

-- Operators. The index is on an expression, so that it keeps names unique without ever ordering the login list.
create table [操作人员] (
    [操作人员] text,
    [操作密码] text
);
create unique index [操作人员_操作人员] on [操作人员] ([操作人员] || '');

-- One right of one operator. A missing row grants the right.
create table [工作人员操作权限] (
    [操作人员] text,
    [系统功能类别] text,
    [系统功能名称] text,
    [操作权限] boolean
);
create index [工作人员操作权限_操作人员] on [工作人员操作权限] ([操作人员]);

-- The catalogue from which a new operator's rights are made.
create table [操作权限集合表] (
    [系统功能类别] text,
    [系统功能名称] text
);

-- Properties.
create table [房源信息] (
    [房源编号] text primary key not null,
    [登记日期] date,
    [房产来源] text,
    [当前状态] text,
    [置业顾问] text,
    [物业名称] text,
    [物业用途] text,
    [物业类别] text,
    [装修程度] text,
    [具体地址] text,
    [所处区域] text,
    [建成年份] integer,
    [户型结构] text,
    [房型] text,
    [建筑面积] real,
    [楼层/层高] text,
    [基础设施] text,
    [配套设施] text,
    [出租] boolean,
    [出租价格] real,
    [出租说明] text,
    [出售] boolean,
    [出售价格(万元)] real,
    [出售说明] text,
    [房源信息] text,
    [业主姓名] text,
    [联系电话] text,
    [联系手机] text,
    [具体位置] text,
    [备注说明] text,
    [照片1] text,
    [照片2] text,
    [照片3] text,
    [照片4] text,
    [照片5] text,
    [层高] integer,
    [楼层] integer,
    [房间数量] integer,
    [登记月份] text,
    [租售状态] text
);
create index [房源信息_登记日期] on [房源信息] ([登记日期]);

-- Customers. Each range of a demand stands twice: as the text "a-b", and as two numbers.
create table [客户信息] (
    [客户编号] text primary key not null,
    [登记日期] date,
    [客户来源] text,
    [当前状态] text,
    [置业顾问] text,
    [物业名称] text,
    [物业用途] text,
    [物业类别] text,
    [装修程度] text,
    [具体地址] text,
    [所处区域] text,
    [房屋类型] text,
    [房间数量] text,
    [需求面积] text,
    [建成年份] text,
    [基础设施] text,
    [配套设施] text,
    [求租] boolean,
    [求租价格] text,
    [求租说明] text,
    [求购] boolean,
    [求购价格(万元)] text,
    [求购说明] text,
    [客户信息] text,
    [客户姓名] text,
    [联系电话] text,
    [联系手机] text,
    [联系地址] text,
    [备注说明] text,
    [求租价格1] real,
    [求租价格2] real,
    [求购价格1] real,
    [求购价格2] real,
    [建成年份1] integer,
    [建成年份2] integer,
    [房间数量1] integer,
    [房间数量2] integer,
    [建筑面积1] real,
    [建筑面积2] real,
    [登记月份] text,
    [租购状态] text
);
create index [客户信息_登记日期] on [客户信息] ([登记日期]);

-- Follow-ups of properties and of customers, and reminders. 提醒日期 is text: its day need not exist.
create table [房源跟进] (
    [编号] integer primary key autoincrement,
    [房源编号] text,
    [客户编号] text,
    [跟进时间] datetime,
    [跟进人] text,
    [跟进方式] text,
    [跟进内容] text,
    [联系方式] text,
    [提醒类型] text,
    [提醒日期] text,
    [提醒时间] text,
    [需要提醒] boolean,
    [出租] boolean,
    [出售] boolean
);
create index [房源跟进_房源编号] on [房源跟进] ([房源编号], [跟进时间]);
create index [房源跟进_客户编号] on [房源跟进] ([客户编号], [跟进时间]);
create index [房源跟进_跟进时间] on [房源跟进] ([跟进时间]);
create index [房源跟进_提醒日期] on [房源跟进] ([提醒日期]);

-- Incoming calls.
create table [来电信息] (
    [编号] integer primary key autoincrement,
    [客户类型] text,
    [客户姓名] text,
    [来电号码] text,
    [来电内容] text,
    [来电时间] datetime,
    [操作员] text
);
create index [来电信息_来电时间] on [来电信息] ([来电时间]);

-- Contracts.
create table [签约信息] (
    [租售] text,
    [房源编号] text,
    [物业名称] text,
    [业主姓名] text,
    [客户类型] text,
    [客户编号] text,
    [客户姓名] text,
    [联系手机] text,
    [联系电话] text,
    [身份证号] text,
    [联系地址] text,
    [合同编号] text primary key not null,
    [交易金额] real,
    [付款方式] text,
    [客户佣金] real,
    [业主佣金] real,
    [佣金总额] real,
    [提成比例] real,
    [提成总额] real,
    [备注] text,
    [置业顾问] text,
    [物业用途] text,
    [面积] real,
    [签约日期] date,
    [合同到期日] date,
    [签约月份] text
);
create index [签约信息_房源编号] on [签约信息] ([房源编号]);
create index [签约信息_签约日期] on [签约信息] ([签约日期]);

-- One employee's share in one contract. 员工编号 holds the employee's name, 分成比例 a fraction.
create table [签约提成] (
    [房源编号] text,
    [员工编号] text,
    [合同编号] text,
    [交易类型] text,
    [此单佣金] real,
    [此单总提成] real,
    [分成比例] real,
    [分成金额] real,
    [分成说明] text,
    [提成时间] datetime,
    [操作员] text
);
create index [签约提成_房源编号] on [签约提成] ([房源编号]);
create index [签约提成_员工编号] on [签约提成] ([员工编号], [提成时间]);
create index [签约提成_提成时间] on [签约提成] ([提成时间]);

-- Staff.
create table [员工信息] (
    [员工编号] text primary key not null,
    [员工姓名] text,
    [性别] text,
    [联系电话] text,
    [所属部门] text,
    [就职日期] date,
    [籍贯] text,
    [学历] text,
    [婚姻状况] text,
    [出生日期] date,
    [身份证号] text,
    [住址] text,
    [备注] text
);

-- Departments.
create table [部门信息] (
    [部门编号] text primary key not null,
    [部门名称] text
);

-- Contract templates.
create table [合同样本] (
    [编号] integer primary key autoincrement,
    [合同名称] text,
    [存放路径] text
);

-- The one row of company details.
create table [用户信息] (
    [公司名称] text,
    [公司电话] text,
    [电子邮箱] text,
    [公司网址] text,
    [公司地址] text
);

-- Scratch: the list of the facility picker.
create table [临时配套设施] (
    [选中] boolean,
    [设施名称] text
);

-- Scratch: the split of the contract being edited.
create table [临时签约提成] (
    [序号] integer,
    [员工编号] text,
    [分成比例(%)] real,
    [分成金额] real,
    [说明] text
);

-- Scratch: the last commission summary.
create table [提成汇总] (
    [员工编号] text,
    [出售数量] integer,
    [出售佣金] real,
    [出售提成] real,
    [出租数量] integer,
    [出租佣金] real,
    [出租提成] real,
    [总交易数量] integer,
    [总佣金] real,
    [总提成] real
);

-- The twelve lookup lists. Records hold the text of a value, never its key.
create table [房屋来源] ([编号] integer primary key autoincrement, [名称] text);
create table [房源状态] ([编号] integer primary key autoincrement, [名称] text);
create table [物业用途] ([编号] integer primary key autoincrement, [名称] text);
create table [物业类别] ([编号] integer primary key autoincrement, [名称] text);
create table [装修程度] ([编号] integer primary key autoincrement, [名称] text);
create table [所处区域] ([编号] integer primary key autoincrement, [名称] text);
create table [房屋类型] ([编号] integer primary key autoincrement, [名称] text);
create table [配套设施] ([编号] integer primary key autoincrement, [名称] text);
create table [客户状态] ([编号] integer primary key autoincrement, [名称] text);
create table [跟进方式] ([编号] integer primary key autoincrement, [名称] text);
create table [付款方式] ([编号] integer primary key autoincrement, [名称] text);
create table [分成说明] ([编号] integer primary key autoincrement, [名称] text);
